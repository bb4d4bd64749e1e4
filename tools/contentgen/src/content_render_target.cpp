// The show's render target picture: the picture-in-picture passes render the
// world into the texture cached from "1024b.tga", which only has to exist at
// the largest render-target size and start black.
#include "content.h"

namespace cg {

void generateRenderTarget(Output& out) { out.tga("tex/1024b.tga", Image(1024, 1024, Color{0, 0, 0})); }

}  // namespace cg
