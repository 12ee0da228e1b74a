#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace desktop {

/// A piece of one line of text that is drawn with one face, in one direction and one script:
/// a byte range of the line (in reading order), whether it runs right to left, the script as
/// an ISO 15924 tag ("Arab", "Latn"; "Zyyy" when it has none) and the face that draws it.
struct TextRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rtl = false;
    std::string script;
    /// What the face chooser answered for the run's characters; kNoFace when no face has them.
    int face = 0;
};

constexpr int kNoFace = -1;

/// Picks the face for one character a reader sees (its code points, a grapheme cluster).
using FaceChooser = std::function<int(const std::u32string& cluster)>;

/// The line's runs in the order they stand on the screen, left to right: the bidirectional
/// algorithm (fribidi) orders right-to-left and left-to-right pieces, Unicode's script
/// property (HarfBuzz's) names the script of each, and choose_face the face of each cluster,
/// so a run never splits a cluster. The paragraph's direction follows its first strong
/// character (left to right when there is none).
std::vector<TextRun> visual_runs(const std::string& line, const FaceChooser& choose_face);

/// Whether the text's paragraph runs right to left (its first strong character is Arabic,
/// Hebrew or another right-to-left letter).
bool runs_right_to_left(const std::string& text);

}  // namespace desktop
