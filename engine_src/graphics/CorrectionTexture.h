#pragma once
// A 3-D colour look-up table for colour grading (s x s x s RGBA texels),
// loaded from an image holding the table as a strip of s x s tiles, one tile
// per blue slice. The deferred renderer owns its tables.
#include <string>
#include <vector>

namespace QX {

class CorrectionTexture {
 public:
  // Reads the table from the image at path; an empty path, an unreadable
  // image or one too small for the table gives the identity table.
  CorrectionTexture(int size, const std::string& path);
  ~CorrectionTexture();
  CorrectionTexture(const CorrectionTexture&) = delete;
  CorrectionTexture& operator=(const CorrectionTexture&) = delete;

  void Bind() const;
  void Unbind() const;
  int GetResolution() const { return size; }
  unsigned int GetID() const { return id; }

  // The identity table: texel (r, g, b) at byte (r + (g + s * b) * s) * 4
  // holds trunc(r / s * 255), trunc(g / s * 255), trunc(b / s * 255), 255.
  static void GenerateDefaultTexture(unsigned char* data, unsigned size);

  // Tiles per row and rows of tiles that a table of this size takes in an
  // image of this width; false when the image is narrower than one tile.
  static bool TableLayout(int imageWidth, int size, int& tilesPerRow, int& tileRows);

  // Copies the table out of an RGBA image (row 0 first in memory); the table
  // lies in the image's last tileRows * size rows. False when it does not fit.
  static bool ReadTable(const unsigned char* image, int imageWidth, int imageHeight, int size,
                        std::vector<unsigned char>& table);

  // The grading template: the frame (GL order, bottom row first) flipped into
  // the top rows of a zero-filled image, an identity table below it.
  static bool BuildTemplate(const std::vector<unsigned char>& frame, int width, int height, int size,
                            std::vector<unsigned char>& image, int& imageHeight, std::string* error);

 private:
  unsigned int id = 0;
  int size = 0;
};

}  // namespace QX
