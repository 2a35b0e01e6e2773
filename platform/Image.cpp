/*
 * Draws a rectangle of a texture as a quad: the source size sets the local box, and the world
 * transform places its four corners.
 */
#include "platform/Image.h"

#include "platform/Renderer.h"
#include "platform/Texture.h"

Image::Image(const Texture& tex) : Image(tex, Rect{0, 0, double(tex.Width()), double(tex.Height())}) {}

Image::Image(const Texture& tex, const Rect& src) : tex_(&tex), src_(src) {
  xReference = src.w / 2;
  yReference = src.h / 2;
}

void Image::DrawContent(Renderer& r, const Affine& world, double alpha) const {
  // Corners as x, y pairs, going round from the top left.
  double q[8];
  world.Apply(0, 0, q[0], q[1]);
  world.Apply(src_.w, 0, q[2], q[3]);
  world.Apply(src_.w, src_.h, q[4], q[5]);
  world.Apply(0, src_.h, q[6], q[7]);
  r.DrawQuad(*tex_, src_, q, alpha);
}
