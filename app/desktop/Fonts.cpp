/*
 * Finds the font files, keeps their bytes in memory and hands out SDL_ttf faces opened from those
 * bytes. load() picks the regular file and, where there is one, a separate bold file; get() then
 * opens a face for each size, weight and outline and caches it. The faces read straight from the
 * bytes held by the FontFile members, so they must be closed before those bytes are released or
 * replaced.
 */
#include "app/desktop/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace desktop {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
// Each distinct size keeps its own glyph cache; a window dragged through many sizes would
// otherwise collect faces without end.
constexpr std::size_t kMostOpenFaces = 48;

// Compares without regard to ASCII case, so "dejavu sans" counts as the same family.
bool same_family(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (SDL_tolower(static_cast<unsigned char>(a[i])) !=
            SDL_tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool FontFile::open(const std::string& path) {
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* at =
                mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                m_data = static_cast<const unsigned char*>(at);
                m_size = static_cast<std::size_t>(st.st_size);
                m_mapped = true;
            }
        }
        ::close(fd);
        // The mapping outlives the descriptor closed above. Without a mapping, the bytes are read
        // through a stream instead; an empty file ends up there too and gives false.
        if (m_mapped) return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    m_copy.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    m_data = m_copy.data();
    m_size = m_copy.size();
    return m_size > 0;
}

void FontFile::close() {
    if (m_mapped) munmap(const_cast<unsigned char*>(m_data), m_size);
    // Assigning a new vector gives the memory back, which clear() would not do.
    m_copy = std::vector<unsigned char>();
    m_data = nullptr;
    m_size = 0;
    m_mapped = false;
}

#ifdef __EMSCRIPTEN__
// A page has no fontconfig: the web build packs both faces of DejaVu Sans into its files.
FontMatch match_font(const std::string& pattern) {
    // Only a pattern holding exactly this text gets the bold file; every other one gets the
    // regular file.
    const bool bold = pattern.find(":style=Bold") != std::string::npos;
    return FontMatch{bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf", kFamily,
                     bold ? "Bold" : "Book"};
}
#else
// Both substitutions must run before the match, as they fill in what the pattern leaves open. A
// failure on the way returns an empty file name, which load() takes as no font.
FontMatch match_font(const std::string& pattern) {
    FontMatch out;
    if (!FcInit()) return out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return out;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return out;
    FcChar8* value = nullptr;
    // The strings belong to the match, so they are copied before it is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch && value) {
        out.file = reinterpret_cast<const char*>(value);
    }
    if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch && value) {
        out.family = reinterpret_cast<const char*>(value);
    }
    if (FcPatternGetString(match, FC_STYLE, 0, &value) == FcResultMatch && value) {
        out.style = reinterpret_cast<const char*>(value);
    }
    FcPatternDestroy(match);
    return out;
}
#endif

// Faces close before SDL_ttf quits, and the font bytes go last, when the members are destroyed
// after this body.
Fonts::~Fonts() {
    for (auto& entry : m_open) TTF_CloseFont(entry.second);
    m_open.clear();
    if (m_ttf_started) TTF_Quit();
}

bool Fonts::load(const std::string& path, std::string& message) {
    message.clear();
    // Open faces read the bytes of the files loaded before: they go first.
    for (auto& entry : m_open) TTF_CloseFont(entry.second);
    m_open.clear();
    if (!m_ttf_started) {
        if (TTF_Init() != 0) {
            message = std::string("fonts: cannot start the text renderer: ") + TTF_GetError();
            return false;
        }
        m_ttf_started = true;
    }
    // A given file is used without asking fontconfig, and its path stands in for the family name.
    if (!path.empty()) {
        if (!m_regular.open(path)) {
            message = "fonts: cannot read the font file " + path + "; text will not be drawn";
            return false;
        }
        m_regular_file = path;
        m_family = path;
        return true;
    }

    FontMatch regular = match_font(std::string(kFamily));
    FontMatch bold = match_font(std::string(kFamily) + ":style=Bold");
    if (regular.file.empty() || !m_regular.open(regular.file)) {
        message = std::string("fonts: no readable font found through fontconfig (looked for ") +
                  kFamily + "); text will not be drawn";
        // Drops bytes from an earlier load, so that available() is false and get() returns
        // nullptr.
        m_regular.close();
        return false;
    }
    m_regular_file = regular.file;
    m_family = regular.family;
    if (!same_family(regular.family, kFamily)) {
        // Fontconfig substitutes another family rather than failing; it may lack signs the
        // game shows (x, division, root, squared), so say which face is used.
        message = std::string("fonts: ") + kFamily + " is not installed; using " + regular.family +
                  " (" + regular.file + ")";
    }
    // A bold match counts only if it is another file of the same family. Otherwise bold text would
    // switch family, or the regular file would pass for a bold one and get() would not embolden
    // it.
    if (same_family(bold.family, regular.family) && !bold.file.empty() &&
        bold.file != regular.file && m_bold.open(bold.file)) {
        m_bold_file = bold.file;
    }
    return true;
}

// The size is raised to at least 1 before the lookup, so 0 and 1 share one face. When 48 faces are
// open, asking for a new combination closes them all first; a pointer from an earlier call may
// then be dangling, so callers should fetch the face again rather than keep it.
TTF_Font* Fonts::get(int px, bool bold, int outline) {
    if (m_regular.empty()) return nullptr;
    px = px < 1 ? 1 : px;
    auto key = std::make_tuple(px, bold, outline);
    auto found = m_open.find(key);
    if (found != m_open.end()) return found->second;
    if (m_open.size() >= kMostOpenFaces) {
        for (auto& entry : m_open) TTF_CloseFont(entry.second);
        m_open.clear();
    }
    const bool own_bold = bold && !m_bold.empty();
    const FontFile& bytes = own_bold ? m_bold : m_regular;
    // SDL reads from this memory without copying it. The 1 passed below makes SDL_ttf close the
    // stream, also when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    // A failure is not cached, so the next call tries again.
    if (!font) return nullptr;
    // Without a bold file the regular face is emboldened by the renderer.
    if (bold && !own_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_open.emplace(key, font);
    return font;
}

}  // namespace desktop
