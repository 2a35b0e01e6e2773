#pragma once
#include <memory>
#include <string>

class Renderer;

/// A picture (PNG) that the renderer turns into a GPU texture the first time it is drawn; from then
/// on the texture is all that is kept of it, not a second copy of its pixels. Shared by every image
/// or sprite made from it; owned by whoever loaded it.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Decodes a PNG file. On failure returns null and puts a one-line reason into error.
  static std::unique_ptr<Texture> Load(const std::string& path, std::string& error);
  /// Reads a PNG file's size at once and decodes its pixels on a helper thread, so that several
  /// pictures decode side by side while the program goes on starting up (no more at once than
  /// the cores less one, in the order asked for); the first use of the pixels waits for them. A file that is no PNG fails here, as with Load; pixels that turn out
  /// damaged throw DataError on first use, naming the file.
  static std::unique_ptr<Texture> LoadInBackground(const std::string& path, std::string& error);
  /// Starts decoding a PNG file on a helper thread before anything asks for it (while the window
  /// opens, say); the next LoadInBackground of that path takes the decoding under way instead of
  /// starting its own. Nothing happens for a file already started, or in a build without threads.
  static void DecodeAhead(const std::string& path);
  /// A solid-colour picture of the given size (RGBA bytes), for tests and debug drawing.
  static std::unique_ptr<Texture> Solid(int width, int height, unsigned rgba);

  /// The opacity (0 to 255) of the pixel at (x, y); 0 outside the picture. Once the picture is a
  /// texture its pixels are read again from the file (the asset checks, not the frames, ask this).
  int Alpha(int x, int y) const;
  /// The pixel at (x, y) as 0xRRGGBBAA, colour straight (not multiplied by opacity), so that a
  /// fully transparent pixel still tells its colour; 0 outside the picture. Read like Alpha.
  unsigned Rgba(int x, int y) const;
  /// True when every pixel is fully opaque: whatever lies under the whole picture cannot be seen.
  bool Opaque() const;
  /// The longest run of rows that are opaque throughout: rows top to bottom - 1 (none: top == bottom).
  void OpaqueRows(int& top, int& bottom) const;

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
