#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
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
/// mapped into memory once and opened at every pixel size the screens ask for. Face 0 is that
/// main face; a character it lacks (a Chinese, Thai or Devanagari name, an emoji) gets a
/// fallback face that has it, found through fontconfig the first time it is asked for and
/// numbered from 1.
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
    TTF_Font* get(int px, bool bold, int outline) { return get(0, px, bold, outline); }
    /// The same for face (0: the main face, otherwise what face_for answered). The pointer
    /// stays valid until the next get: a later call may close faces to open new ones.
    TTF_Font* get(int face, int px, bool bold, int outline);

    /// The face that draws every character of the cluster (one character a reader sees, as
    /// code points), or -1 when no installed face has them all. An emoji asks for a colour face
    /// first. Answers are remembered.
    int face_for(const std::u32string& cluster, bool bold);
    /// Whether the face has fixed-size colour pictures (an emoji face) rather than outlines.
    [[nodiscard]] bool color_face(int face) const;
    /// Forgets which face draws what, so that faces that arrived since (a page fetches its
    /// script faces when a name first needs them) are asked for again.
    void forget_choices();
    /// The file of the face and the face's index in it ("" for a face that does not exist).
    [[nodiscard]] std::pair<std::string, int> face_file(int face, bool bold) const;

  private:
    struct Fallback {
        FontFile file;
        std::string path;
        int index = 0;
        bool bold = false;
        bool color = false;
    };
    int find_fallback(const std::u32string& cluster, bool bold, bool color);
    bool main_face_has(const std::u32string& cluster, bool bold);
    bool face_has(int face, const std::u32string& cluster, bool bold = false);

    FontFile m_regular;
    FontFile m_bold;
    std::string m_regular_file;
    std::string m_bold_file;
    std::string m_family;
    bool m_ttf_started = false;
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> m_open;
    std::vector<std::unique_ptr<Fallback>> m_fallbacks;
    std::map<std::pair<std::u32string, bool>, int> m_face_of;
};

/// What fontconfig gives for a pattern ("DejaVu Sans:style=Bold"): the file and the family
/// name of the match (fontconfig always matches something, so callers check the family).
struct FontMatch {
    std::string file;
    std::string family;
    std::string style;
};
FontMatch match_font(const std::string& pattern);

/// A face that fontconfig offers for a set of characters.
struct FallbackMatch {
    std::string file;
    int index = 0;
    bool bold = false;
    bool color = false;
};
/// The installed faces that have every one of the characters, best first (sans-serif faces,
/// or colour emoji faces when color is set; bold ones first when bold is set).
std::vector<FallbackMatch> faces_with(const std::u32string& chars, bool bold, bool color);

}  // namespace desktop
