/*
 * Fills and colours one prize tile from the fields set on it. day, reward and showRewardName reach
 * the labels and the picture through Initialize; state reaches the background and the marks
 * through Refresh. A changed field shows only after the matching call. Each of these paths first
 * saves the background's own colour, because Refresh may paint over it.
 */
#include "game/daily/ChallengeDayTile.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/SceneRefs.h"

namespace game {

void ChallengeDayTile::declare(engine::Fields& f) {
    f.add("textDay", textDay, "the label \"Day N\"");
    f.add("textReward", textReward, "the label of the day's prize");
    f.add("imageRewardBackground", imageRewardBackground,
          "the tile's background, coloured for its state");
    f.add("imageReward", imageReward, "the picture of the day's prize");
    f.add("showRewardName", showRewardName, "true when the prize's amount is followed by its name");
    f.add("day", day, "the prize day this tile shows, counted from 1");
    f.add("state", state, "what the tile shows: 0 open today, 1 still to come, 2 claimed");
    f.add("markClaimed", markClaimed, "the mark of a claimed day");
    f.add("markToday", markToday, "the mark of today's open day");
}

void ChallengeDayTile::start() {
    take_unclaimed_colour();
}

void ChallengeDayTile::take_unclaimed_colour() {
    // The board initialises and colours a tile it has just made before the tile's start
    // hook runs, so the background's own colour is taken at the first of these moments.
    if (m_took_colour || imageRewardBackground == nullptr) return;
    // A reading taken after the background was painted with colorClaim would make days still to
    // come look claimed, so only the first one counts. Without a background the flag stays false.
    colorUnclaimed = imageRewardBackground->color();
    m_took_colour = true;
}

std::string ChallengeDayTile::reward_text(const DayPrize& prize, bool show_name) {
    if (prize.reward <= 0) return prize.unit;
    // An amount of 5 with the unit "gems" gives "5 gems", or "5" without the name; an amount of 0
    // gives "gems".
    std::string text = std::to_string(prize.reward);
    if (show_name) text += " " + prize.unit;
    return text;
}

void ChallengeDayTile::Initialize() {
    take_unclaimed_colour();
    set_text(textDay, "Day " + std::to_string(day));
    set_text(textReward, reward_text(reward, showRewardName));
    if (imageReward != nullptr) imageReward->set_sprite(reward.sprite);
}

void ChallengeDayTile::Refresh() {
    take_unclaimed_colour();
    if (imageRewardBackground != nullptr) {
        // Open and claimed days share colorClaim; the two marks below tell them apart.
        imageRewardBackground->set_color(
            state == DayTileState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim);
    }
    set_active(markClaimed, state == DayTileState::CLAIMED);
    set_active(markToday, state == DayTileState::UNCLAIMED_AVAILABLE);
}

}  // namespace game
