#pragma once
#include "platform/DisplayObject.h"

class Texture;

/// A picture: the whole of a texture, or a sub-rectangle of it, drawn one texture pixel per
/// content unit. Its reference point is its centre unless the caller moves it.
class Image : public DisplayObject {
 public:
  /// The texture must outlive the image.
  explicit Image(const Texture& tex);
  Image(const Texture& tex, const Rect& src);

  /// Puts the reference point at the top-left corner of the picture.
  void SetReferenceTopLeft() { xReference = 0; yReference = 0; }
  const Texture& texture() const { return *tex_; }

  Rect ContentBounds() const override { return Rect{0, 0, src_.w, src_.h}; }

 protected:
  void DrawContent(Renderer& r, const Affine& world, double alpha) const override;

 private:
  const Texture* tex_;
  Rect src_;
};
