// The timeline: one row per segment, in the order they play. End times are
// show-clock seconds, written as plain seconds up to segment 24 and as
// minutes and seconds from segment 25 on.
#include "show/show_timeline.h"

#include "show/segments_01_05.h"
#include "show/segments_06_26.h"
#include "show/segments_27_38.h"
#include "show/segments_39_52.h"
#include "show/segments_53_57.h"

constexpr ShowSegment VX_SHOW_TIMELINE[VX_SHOW_SEGMENTS] = {
    {11.0, vx_segment01SetUp, vx_segment01Frame},  //  1 walker, credit images 1 and 2
    {13.0, vx_segment02SetUp, vx_segment02Frame},  //  2 kneeling hero takes the walker's place
    {15.0, vx_segment03SetUp, vx_segment03Frame},  //  3 close glide on the kneeling hero
    {20.0, vx_segment04SetUp, vx_segment04Frame},  //  4 the hidden walker goes on
    {30.0, vx_segment05SetUp, vx_segment05Frame},  //  5 the title in fire
    {46.0, vx_segment06SetUp, vx_segment06Frame},  //  6 hero looking up, ship overhead
    {54.5, vx_segment07SetUp, vx_segment07Frame},  //  7 three ships above rock 207
    {58.5, vx_segment08SetUp, vx_segment08Frame},  //  8 rock 99
    {64.0, vx_segment09SetUp, vx_segment09Frame},  //  9 ships on cell (40, 70)
    {68.5, vx_segment10SetUp, vx_segment10Frame},  // 10 standing animal
    {73.0, vx_segment11SetUp, vx_segment11Frame},  // 11 ships on cell (67, 73)
    {77.0, vx_segment12SetUp, vx_segment12Frame},  // 12 running animal, dust
    {83.0, vx_segment13SetUp, vx_segment13Frame},  // 13 ships and the animal
    {88.0, vx_segment14SetUp, vx_segment14Frame},  // 14 running animal
    {95.0, vx_carriedFigureSetUp, vx_segment15Frame},  // 15 ships with figure 213
    {100.0, vx_segment16SetUp, vx_segment16Frame},  // 16 running animal
    {105.0, vx_carriedFigureSetUp, vx_segment17Frame},  // 17 ships with figure 213
    {109.0, vx_segment18SetUp, vx_segment18Frame},  // 18 running animal
    {112.0, vx_carriedFigureSetUp, vx_segment19Frame},  // 19 ships with figure 214
    {123.0, vx_segment20SetUp, vx_segment20Frame},  // 20 ships and animal, fade to black
    {136.0, vx_segment21SetUp, vx_segment21Frame},  // 21 kneeling hero, fade back
    {139.0, vx_segment22SetUp, vx_segment22Frame},  // 22 close glide
    {147.0, vx_segment23SetUp, vx_segment23Frame},  // 23 picture in picture
    {152.0, vx_segment24SetUp, vx_segment24Frame},  // 24 picture in picture
    {vx_cue(2, 50), vx_segment25SetUp, vx_segment25Frame},  // 25 picture in picture, blurred main picture
    {vx_cue(3, 1.5f), vx_segment26SetUp, vx_segment26Frame},  // 26 ships, sideways camera
    {vx_cue(3, 49), vx_segment27SetUp, vx_segment27Frame},  // 27 greetings
    {vx_cue(4, 3), vx_segment28SetUp, vx_segment28Frame},  // 28 hands and ribbons
    {vx_cue(4, 20), vx_segment29SetUp, vx_segment29Frame},  // 29 back to the landscape
    {vx_cue(4, 24), vx_segment30SetUp, vx_segment30Frame},  // 30 kneeling hero close
    {vx_cue(4, 28), vx_segment31SetUp, vx_segment31Frame},  // 31 looking up beside the hero
    {vx_cue(4, 40), vx_segment32SetUp, vx_segment32Frame},  // 32 castle from below
    {vx_cue(4, 49), vx_segment33SetUp, vx_segment33Frame},  // 33 castle flight
    {vx_cue(4, 56), vx_segment34SetUp, vx_segment34Frame},  // 34 castle flight
    {vx_cue(4, 59), vx_segment35SetUp, vx_segment35Frame},  // 35 castle flight
    {vx_cue(5, 5), vx_segment36SetUp, vx_segment36Frame},  // 36 castle flight
    {vx_cue(5, 13), vx_segment37SetUp, vx_segment37Frame},  // 37 kneeling hero again
    {vx_cue(5, 23), vx_segment38SetUp, vx_segment38Frame},  // 38 the hall fades in
    {vx_cue(5, 32), vx_segment39SetUp, vx_segment39Frame},  // 39 smoke ring, orbiting camera
    {vx_cue(5, 39), vx_ringShotSetUp, vx_ringShotFrame},  // 40 smoke ring, closer
    {vx_cue(5, 46), vx_ringShotSetUp, vx_ringShotFrame},  // 41 smoke ring
    {VX_SEGMENT42_END, vx_ringShotSetUp, vx_ringShotFrame},  // 42 smoke ring
    {vx_cue(6, 4), vx_ringShotSetUp, vx_ringShotFrame},  // 43 smoke ring
    {vx_cue(6, 17), vx_ringShotSetUp, vx_ringShotFrame},  // 44 smoke ring
    {vx_cue(6, 27), vx_ringShotSetUp, vx_ringShotFrame},  // 45 smoke ring, high orbit
    {vx_cue(6, 31), vx_segment46SetUp, vx_segment46Frame},  // 46 the floor gives way
    {vx_cue(6, 33), vx_segment47SetUp, vx_segment47Frame},  // 47 the hall falls apart
    {vx_cue(6, 44), vx_segment48SetUp, vx_segment48Frame},  // 48 falling through the dark
    {vx_cue(6, 50), vx_segment49SetUp, vx_segment49Frame},  // 49 seen from above
    {vx_cue(6, 56), vx_segment50SetUp, vx_segment50Frame},  // 50 the figure alone
    {vx_cue(7, 6), vx_segment51SetUp, vx_segment51Frame},  // 51 both figures
    {vx_cue(7, 14), vx_segment52SetUp, vx_segment52Frame},  // 52 both figures on arcs
    {vx_cue(7, 16), vx_segment53SetUp, nullptr},  // 53 the final picture
    {vx_cue(7, 20.2f), nullptr, vx_segment54Frame},  // 54 it fades to black
    {vx_cue(7, 24), vx_segment55SetUp, vx_segment55Frame},  // 55 music stopped
    {vx_cue(9, 40), vx_segment56SetUp, vx_segment56Frame},  // 56 outro, the ending picture scrolls up
    {VX_SHOW_END, nullptr, vx_segment57Frame},  // 57 the ending picture leaves; then shutdown
};

namespace {

constexpr bool endsInOrder() {
    for (int k = 1; k < VX_SHOW_SEGMENTS; ++k)
        if (VX_SHOW_TIMELINE[k].end < VX_SHOW_TIMELINE[k - 1].end) return false;
    return true;
}
static_assert(endsInOrder(), "segment end times never decrease");
static_assert(VX_SHOW_TIMELINE[41].end - VX_SHOW_TIMELINE[40].end == 9.0 &&
                  VX_SHOW_TIMELINE[42].end - VX_SHOW_TIMELINE[41].end == 9.0,
              "segments 42 and 43 get nine seconds each");

}  // namespace
