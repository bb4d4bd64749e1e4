// Segments 39 to 52 of the show (see segments_39_52.h).
// Each segment's set-up runs once; its frame step runs before each frame.
#include "show/segments_39_52.h"

void vx_segment39SetUp(ShowState&) {}
void vx_segment39Frame(ShowState&) {}
void vx_segment40SetUp(ShowState&) {}
void vx_segment40Frame(ShowState&) {}
void vx_segment41SetUp(ShowState&) {}
void vx_segment41Frame(ShowState&) {}
void vx_segment42SetUp(ShowState&) {}
void vx_segment42Frame(ShowState&) {}
void vx_segment43SetUp(ShowState&) {}
void vx_segment43Frame(ShowState&) {}
void vx_segment44SetUp(ShowState&) {}
void vx_segment44Frame(ShowState&) {}
void vx_segment45SetUp(ShowState&) {}
void vx_segment45Frame(ShowState&) {}
void vx_segment46SetUp(ShowState&) {}
void vx_segment46Frame(ShowState&) {}
void vx_segment47SetUp(ShowState&) {}
void vx_segment47Frame(ShowState&) {}
void vx_segment48SetUp(ShowState&) {}
void vx_segment48Frame(ShowState&) {}
void vx_segment49SetUp(ShowState&) {}
void vx_segment49Frame(ShowState&) {}
void vx_segment50SetUp(ShowState&) {}
void vx_segment50Frame(ShowState&) {}
void vx_segment51SetUp(ShowState&) {}
void vx_segment51Frame(ShowState&) {}
void vx_segment52SetUp(ShowState&) {}
void vx_segment52Frame(ShowState&) {}
