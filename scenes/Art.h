#pragma once

// Names of the game's artwork. The front end draws each from vector shapes of its own; an
// Image with an empty sprite name is a plain rounded panel in its colour.
namespace art {

inline constexpr const char* star = "star";              // filled gold star
inline constexpr const char* star_empty = "star_empty";  // outlined grey star
inline constexpr const char* heart = "heart";            // red heart
inline constexpr const char* lock = "lock";              // padlock
inline constexpr const char* mark_right = "mark_right";  // green round tick
inline constexpr const char* mark_wrong = "mark_wrong";  // red round cross
inline constexpr const char* praise = "praise";          // "super" burst with a smiling star
inline constexpr const char* countdown = "countdown";    // round clock face for the countdown
inline constexpr const char* plus = "plus";              // "+" badge
inline constexpr const char* button = "button";          // glossy rounded button face
inline constexpr const char* trophy = "trophy";          // cup for the won panel
inline constexpr const char* cloud = "cloud";            // soft background cloud
inline constexpr const char* back_arrow = "back_arrow";  // left arrow
inline constexpr const char* next_arrow = "next_arrow";  // right arrow
inline constexpr const char* play = "play";              // play triangle
inline constexpr const char* again = "again";            // round arrow: play again
inline constexpr const char* gear = "gear";              // settings
inline constexpr const char* calendar = "calendar";      // daily challenge
inline constexpr const char* globe = "globe";            // language
inline constexpr const char* info = "info";              // about / web link
inline constexpr const char* medal = "medal";            // rank badge
inline constexpr const char* music = "music";            // two joined music notes
inline constexpr const char* speaker = "speaker";        // loudspeaker with sound waves
inline constexpr const char* mute = "mute";              // loudspeaker, crossed out
inline constexpr const char* pause = "pause";            // two round pause bars
inline constexpr const char* home = "home";              // little house (main menu)

// Daily challenge: the seven prizes, the play control's face, the streak ring and the rays.
inline constexpr const char* prize_balloon = "prize_balloon";    // bunch of balloons
inline constexpr const char* prize_icecream = "prize_icecream";  // ice-cream cone
inline constexpr const char* prize_rocket = "prize_rocket";      // rocket
inline constexpr const char* prize_rainbow = "prize_rainbow";    // rainbow with clouds
inline constexpr const char* prize_gift = "prize_gift";          // wrapped present
inline constexpr const char* prize_smiley = "prize_smiley";      // smiling sticker
inline constexpr const char* prize_crown = "prize_crown";        // golden crown
inline constexpr const char* play_face = "play_face";            // glossy green play pill
inline constexpr const char* ring = "ring";                      // glowing ring (streak step)
inline constexpr const char* sunburst = "sunburst";              // soft sun rays

// The family's pictures of a child: Sumi in eight coats ("child_0" to "child_7").
inline constexpr const char* child_pictures[8] = {"child_0", "child_1", "child_2", "child_3",
                                                  "child_4", "child_5", "child_6", "child_7"};

}  // namespace art
