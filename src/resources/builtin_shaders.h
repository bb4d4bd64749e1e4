// GLSL texts built into the program: the toon-lighting pair "vcells" and the
// 3 x 3 box-blur pair "dof". The file reader hands them out in place of the
// files of those names, so they load whether or not "../DATA/shd/" exists.
#pragma once

extern const char* const vx_shaderVcellsVs;  // vertex program of "vcells"
extern const char* const vx_shaderVcellsPs;  // fragment program of "vcells"
extern const char* const vx_shaderDofVs;     // vertex program of "dof"
extern const char* const vx_shaderDofPs;     // fragment program of "dof"
