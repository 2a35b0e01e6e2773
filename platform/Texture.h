#pragma once
#include <memory>
#include <string>

class Renderer;

/// A decoded picture (PNG) kept in memory; the renderer turns it into a GPU texture the first time
/// it is drawn. Shared by every image or sprite made from it; owned by whoever loaded it.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Decodes a PNG file. On failure returns null and puts a one-line reason into error.
  static std::unique_ptr<Texture> Load(const std::string& path, std::string& error);
  /// A solid-colour picture of the given size (RGBA bytes), for tests and debug drawing.
  static std::unique_ptr<Texture> Solid(int width, int height, unsigned rgba);

  /// The opacity (0 to 255) of the pixel at (x, y); 0 outside the picture.
  int Alpha(int x, int y) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Path() const { return path_; }

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  Texture();
  std::unique_ptr<Impl> impl_;
  int width_ = 0, height_ = 0;
  std::string path_;
};
