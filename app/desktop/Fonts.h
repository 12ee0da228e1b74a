#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace desktop {

/// A font file mapped into memory read-only: the pages FreeType reads come from the file's
/// cache, shared with every other program using the face, and the glyphs never drawn are
/// never loaded. Where a file cannot be mapped its bytes are read instead.
class FontFile {
  public:
    FontFile() = default;
    ~FontFile() { close(); }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// Maps (or reads) the file; false for a file that cannot be read or is empty.
    bool open(const std::string& path);
    void close();
    [[nodiscard]] const unsigned char* data() const { return m_data; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] bool empty() const { return m_size == 0; }

  private:
    const unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
    std::vector<unsigned char> m_copy;
};

/// The faces labels are drawn with: DejaVu Sans found through fontconfig (regular and bold),
/// mapped into memory once and opened at every pixel size the screens ask for.
class Fonts {
  public:
    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Finds and reads the faces. With a non-empty path that file is the only face tried (for
    /// packagers and tests). Returns false with a one-line reason in message when no face can
    /// be read; labels then draw nothing. A usable face that is not DejaVu Sans also returns
    /// true, with a note in message.
    bool load(const std::string& path, std::string& message);
    [[nodiscard]] bool available() const { return !m_regular.empty(); }
    [[nodiscard]] const std::string& regular_file() const { return m_regular_file; }
    [[nodiscard]] const std::string& bold_file() const { return m_bold_file; }
    /// The family name fontconfig reported for the regular face.
    [[nodiscard]] const std::string& family() const { return m_family; }

    /// The face at px pixels (em size), bold or regular, with an outline of outline pixels
    /// (0 for none), or nullptr when no face is loaded.
    TTF_Font* get(int px, bool bold, int outline);

  private:
    FontFile m_regular;
    FontFile m_bold;
    std::string m_regular_file;
    std::string m_bold_file;
    std::string m_family;
    bool m_ttf_started = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> m_open;
};

/// What fontconfig gives for a pattern ("DejaVu Sans:style=Bold"): the file and the family
/// name of the match (fontconfig always matches something, so callers check the family).
struct FontMatch {
    std::string file;
    std::string family;
    std::string style;
};
FontMatch match_font(const std::string& pattern);

}  // namespace desktop
