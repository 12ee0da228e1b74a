/*
 * Finds font files, opens them as SDL_ttf faces at the sizes asked for, and picks a face able to
 * draw a given cluster of characters. load() comes first: it starts SDL_ttf and holds the bytes of
 * the main font, from which get() opens faces and keeps them by face, size, boldness and outline.
 * Face 0 is the main font and face n is entry n - 1 of m_fallbacks, which face_for() fills through
 * find_fallback() and faces_with(). Open faces read those bytes in place, so they must be closed
 * before the bytes go. Matching asks fontconfig, or the packed and fetched files in a web build.
 */
#include "app/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <set>
#else
#include <fontconfig/fontconfig.h>
#endif

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace desktop {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
// Each distinct size keeps its own glyph cache; a window dragged through many sizes would
// otherwise collect faces without end.
constexpr std::size_t kMostOpenFaces = 48;

// Compares without regard to letter case. The length check comes first, so the index stays inside
// b too.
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

// Maps the file, or reads it into memory where mapping fails. Whatever was open before is dropped
// first, so after a failure the object is empty rather than holding the old font.
bool FontFile::open(const std::string& path) {
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        // A length of zero cannot be mapped, so an empty file goes on to the reading path and
        // fails there.
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            // The mapping stays valid after the descriptor is closed, which is why the descriptor
            // need not be kept.
            void* at =
                mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                m_data = static_cast<const unsigned char*>(at);
                m_size = static_cast<std::size_t>(st.st_size);
                m_mapped = true;
            }
        }
        ::close(fd);
        if (m_mapped) return true;
    }
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    unsigned char chunk[16384];
    // Reads up to 16384 bytes at a time: a file of 40000 bytes arrives as 16384, 16384 and 7232.
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
        m_copy.insert(m_copy.end(), chunk, chunk + n);
    }
    std::fclose(in);
    m_data = m_copy.data();
    m_size = m_copy.size();
    return m_size > 0;
}

void FontFile::close() {
    // Must run while m_data and m_size still describe the mapping; bytes held in m_copy are never
    // unmapped.
    if (m_mapped) munmap(const_cast<unsigned char*>(m_data), m_size);
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    m_copy = std::vector<unsigned char>();
    m_data = nullptr;
    m_size = 0;
    m_mapped = false;
}

#ifdef __EMSCRIPTEN__
// A page has no fontconfig: the web build packs both faces of DejaVu Sans into its files, cut
// to the characters the game's texts and most names need.
FontMatch match_font(const std::string& pattern) {
    // Only the bold mark in the pattern counts. The family reported is always kFamily, so load()
    // never announces a substitute in a web build.
    const bool bold = pattern.find(":style=Bold") != std::string::npos;
    return FontMatch{bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf", kFamily,
                     bold ? "Bold" : "Book"};
}

// The page's script faces, and the whole DejaVu Sans faces for what their cuts lack, are fetched
// when a name first needs one (the page's starsums_fetch_font); fonts/index.txt, in the first
// download, says which file is meant for which characters. The first line whose characters
// take the name's first one answers; a "bold" line (a bold face of its own) answers bold text
// only.
extern "C" void starsums_fetch_font(const char* name);

namespace {

// One line of the index: a file and the characters it is meant for, from first to last, both
// included.
struct PageFace {
    std::string file;
    char32_t first = 0, last = 0;
    bool color = false;
    bool bold = false;
    int index = 0;
};

// The index is read once, at the first call, and kept. If it cannot be opened the list stays empty
// and no fallback is ever offered.
const std::vector<PageFace>& page_faces() {
    static const std::vector<PageFace> faces = [] {
        std::vector<PageFace> out;
        if (FILE* f = std::fopen("/fonts/index.txt", "r")) {
            char file[128], kind[16];
            unsigned first = 0, last = 0;
            int index = 0;
            // The widths 127 and 15 leave room for the closing zero in file and kind. Reading
            // stops at the first entry that does not yield all five fields. The bounds are
            // hexadecimal: 600 and 6ff cover 0x600 to 0x6FF.
            while (std::fscanf(f, "%127s %x %x %15s %d", file, &first, &last, kind, &index) == 5) {
                const std::string k(kind);
                out.push_back(PageFace{file, first, last, k == "color", k == "bold", index});
            }
            std::fclose(f);
        }
        return out;
    }();
    return faces;
}

}  // namespace

// Looks only at the first character; find_fallback() checks the rest against the face itself.
// While the file is not there yet the answer is empty, and face_for() remembers the outcome until
// forget_choices() is called.
std::vector<FallbackMatch> faces_with(const std::u32string& chars, bool bold, bool color) {
    static std::set<std::string> asked;
    if (chars.empty()) return {};
    for (const PageFace& face : page_faces()) {
        if (face.color != color || (face.bold && !bold)) continue;
        if (chars[0] < face.first || chars[0] > face.last) continue;
        const std::string path = "/fonts/" + face.file;
        if (access(path.c_str(), R_OK) == 0) {
            return {FallbackMatch{path, face.index, face.bold, face.color}};
        }
        // The insertion succeeds only for a name not seen before, so each file is requested once
        // however many clusters need it.
        if (asked.insert(face.file).second) starsums_fetch_font(face.file.c_str());
        return {};
    }
    return {};
}
#else
// Returns an empty file name when fontconfig cannot start or finds nothing, which load() takes as
// failure.
FontMatch match_font(const std::string& pattern) {
    FontMatch out;
    if (!FcInit()) return out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return out;
    // Fontconfig expects both substitutions before a match: they apply the user's configuration
    // and fill in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return out;
    // The strings read through value belong to match, so they are copied into out before match is
    // destroyed.
    FcChar8* value = nullptr;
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

// Lists up to four faces that hold all of the characters, in fontconfig's order of preference, so
// find_fallback() can try the next when one fails to open.
std::vector<FallbackMatch> faces_with(const std::u32string& chars, bool bold, bool color) {
    std::vector<FallbackMatch> out;
    if (chars.empty() || !FcInit()) return out;
    FcPattern* pat = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    // Either allocation may have failed alone, so the other one still has to be released.
    if (!pat || !wanted) {
        if (pat) FcPatternDestroy(pat);
        if (wanted) FcCharSetDestroy(wanted);
        return out;
    }
    for (char32_t c : chars) FcCharSetAddChar(wanted, static_cast<FcChar32>(c));
    FcPatternAddString(pat, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(color ? "emoji" : "sans-serif"));
    FcPatternAddCharSet(pat, FC_CHARSET, wanted);
    if (bold) FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_BOLD);
    if (color) FcPatternAddBool(pat, FC_COLOR, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off. Trimming drops fonts whose characters the earlier ones already
    // cover between them, and could so remove the one face that has all of wanted.
    FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
    FcPatternDestroy(pat);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FcCharSet* has = nullptr;
            FcChar8* file = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
                FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) {
                continue;
            }
            // Every character, not most of them: a face that lacks one would draw a gap.
            if (FcCharSetSubtractCount(wanted, has) != 0) continue;
            FcBool is_color = FcFalse;
            // A font that does not state its colour property leaves is_color at FcFalse and counts
            // as plain.
            FcPatternGetBool(font, FC_COLOR, 0, &is_color);
            if (color && !is_color) continue;
            FallbackMatch m;
            m.file = reinterpret_cast<const char*>(file);
            int value = 0;
            if (FcPatternGetInteger(font, FC_INDEX, 0, &value) == FcResultMatch) m.index = value;
            if (FcPatternGetInteger(font, FC_WEIGHT, 0, &value) == FcResultMatch) {
                m.bold = value >= FC_WEIGHT_BOLD;
            }
            m.color = is_color != FcFalse;
            out.push_back(m);
            if (out.size() >= 4) break;
        }
        FcFontSetDestroy(set);
    }
    // The loop above still compares against wanted, so it is released only here, later than the
    // pattern.
    FcCharSetDestroy(wanted);
    return out;
}
#endif

// Faces are closed while SDL_ttf still runs and before the members holding their bytes are
// destroyed.
Fonts::~Fonts() {
    for (auto& entry : m_open) TTF_CloseFont(entry.second);
    m_open.clear();
    if (m_ttf_started) TTF_Quit();
}

// Returns whether text can be drawn. A message can come with success too, when another family
// stands in for kFamily. Remembered choices are cleared because they depended on the previous main
// font; the fallbacks stay loaded.
bool Fonts::load(const std::string& path, std::string& message) {
    message.clear();
    // Open faces read the bytes of the files loaded before: they go first.
    for (auto& entry : m_open) TTF_CloseFont(entry.second);
    m_open.clear();
    m_face_of.clear();
    // Started once however often load() runs, to match the single TTF_Quit() in the destructor.
    if (!m_ttf_started) {
        if (TTF_Init() != 0) {
            message = std::string("fonts: cannot start the text renderer: ") + TTF_GetError();
            return false;
        }
        m_ttf_started = true;
    }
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
    // For a family without a bold face, fontconfig may answer with the regular file or another
    // family. Neither is taken as the bold file; get() then emboldens the regular face.
    if (same_family(bold.family, regular.family) && !bold.file.empty() &&
        bold.file != regular.file && m_bold.open(bold.file)) {
        m_bold_file = bold.file;
    }
    return true;
}

// Returns nullptr when no font is loaded, the face is unknown or opening fails. The face stays
// owned by m_open, and a later call may close it to make room, so callers must not keep the
// pointer across calls.
TTF_Font* Fonts::get(int face, int px, bool bold, int outline) {
    if (m_regular.empty()) return nullptr;
    // Fallbacks count from 1, so a number equal to the size is valid: with two of them, faces 0, 1
    // and 2 exist.
    if (face < 0 || face > static_cast<int>(m_fallbacks.size())) return nullptr;
    // Done before the key is made, so sizes 0 and 1 share one entry.
    px = px < 1 ? 1 : px;
    auto key = std::make_tuple(face, px, bold, outline);
    auto found = m_open.find(key);
    if (found != m_open.end()) return found->second;
    // At the limit all faces are closed together, and those still needed are opened again on
    // demand.
    if (m_open.size() >= kMostOpenFaces) {
        for (auto& entry : m_open) TTF_CloseFont(entry.second);
        m_open.clear();
    }
    const Fallback* fallback =
        face > 0 ? m_fallbacks[static_cast<std::size_t>(face - 1)].get() : nullptr;
    // A fallback has a single file, so what counts is whether that file is bold. Bold text on a
    // plain fallback gives false here and is emboldened below.
    const bool own_bold = fallback ? fallback->bold : (bold && !m_bold.empty());
    const FontFile& bytes = fallback ? fallback->file : (own_bold ? m_bold : m_regular);
    // SDL reads the bytes where they lie, without a copy.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to SDL_ttf, which closes it with the font and also when opening fails. The
    // index picks a face within a collection file.
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, px, fallback ? fallback->index : 0) : nullptr;
    if (!font) return nullptr;
    // Colour pictures have neither a bold form nor an outline.
    const bool pictures = fallback && fallback->color;
    // Without a bold file the regular face is emboldened by the renderer.
    if (bold && !own_bold && !pictures) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0 && !pictures) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_open.emplace(key, font);
    return font;
}

bool Fonts::color_face(int face) const {
    return face > 0 && face <= static_cast<int>(m_fallbacks.size()) &&
           m_fallbacks[static_cast<std::size_t>(face - 1)]->color;
}

// An unknown face yields an empty path. Boldness matters for face 0 alone, as a fallback has only
// one file.
std::pair<std::string, int> Fonts::face_file(int face, bool bold) const {
    if (face == 0) return {bold && !m_bold_file.empty() ? m_bold_file : m_regular_file, 0};
    if (face < 0 || face > static_cast<int>(m_fallbacks.size())) return {std::string(), 0};
    const Fallback& f = *m_fallbacks[static_cast<std::size_t>(face - 1)];
    return {f.path, f.index};
}

bool Fonts::main_face_has(const std::u32string& cluster, bool bold) {
    return face_has(0, cluster, bold);
}

// Which characters a face has does not depend on size, so one fixed size serves for every check.
// It goes through get(), so it may close faces obtained earlier. An empty cluster counts as
// present.
bool Fonts::face_has(int face, const std::u32string& cluster, bool bold) {
    TTF_Font* font = get(face, 16, bold, 0);
    if (!font) return false;
    for (char32_t c : cluster) {
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
    }
    return true;
}

// Tries the candidates in order and returns the number of the first face that has the whole
// cluster, or -1. A file already loaded under the same path and index is used again instead of
// being added twice.
int Fonts::find_fallback(const std::u32string& cluster, bool bold, bool color) {
    for (const FallbackMatch& m : faces_with(cluster, bold, color)) {
        int face = -1;
        for (std::size_t i = 0; i < m_fallbacks.size() && face < 0; ++i) {
            const Fallback& f = *m_fallbacks[i];
            if (f.path == m.file && f.index == m.index) face = static_cast<int>(i) + 1;
        }
        if (face < 0) {
            auto fallback = std::make_unique<Fallback>();
            // An unreadable file is passed over for the next candidate.
            if (!fallback->file.open(m.file)) continue;
            fallback->path = m.file;
            fallback->index = m.index;
            fallback->bold = m.bold;
            fallback->color = m.color;
            // Entries are only ever appended, so face numbers given out earlier keep their
            // meaning. The new one's number is the size after the append: the first fallback
            // becomes face 1.
            m_fallbacks.push_back(std::move(fallback));
            face = static_cast<int>(m_fallbacks.size());
        }
        // The face itself has the last word: a slice of a face may lack a joined character.
        if (face_has(face, cluster)) return face;
    }
    return -1;
}

// Makes face_for() decide afresh, for instance once another font file has become available. Loaded
// fallbacks and their numbers remain.
void Fonts::forget_choices() {
    m_face_of.clear();
}

// Returns the face to draw the cluster with, or -1 when none has it. Failures are remembered as
// well, so a missing character does not start a new search each time.
int Fonts::face_for(const std::u32string& cluster, bool bold) {
    auto key = std::make_pair(cluster, bold);
    auto known = m_face_of.find(key);
    if (known != m_face_of.end()) return known->second;
    // Joiners and variation selectors choose among a face's pictures; they need no glyph.
    std::u32string drawn;
    bool emoji = false;
    for (char32_t c : cluster) {
        // U+FE0F asks for the picture form. For U+2764 U+FE0F, emoji becomes true and drawn holds
        // just U+2764.
        if (c == 0xFE0F || (c >= 0x1F000 && c <= 0x1FAFF)) emoji = true;
        if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
            (c >= 0xE0100 && c <= 0xE01EF)) {
            continue;
        }
        drawn.push_back(c);
    }
    int face = -1;
    // A cluster of nothing but joiners and selectors goes to the main face without a search.
    if (drawn.empty() || (!emoji && main_face_has(drawn, bold))) {
        face = 0;
    } else {
        // Emoji prefer a colour face, then the main face, then a plain fallback. Other text gets
        // here only after the main face has failed, so it ends at the last step.
        if (emoji) face = find_fallback(drawn, bold, true);
        if (face < 0 && main_face_has(drawn, bold)) face = 0;
        if (face < 0) face = find_fallback(drawn, bold, false);
    }
    m_face_of.emplace(std::move(key), face);
    return face;
}

}  // namespace desktop
