#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

class sprache;

/// The grown-ups' screen: what the child practises, gets right and finds hard, from the
/// answer history, with levels and stars from the progress keys. It works the figures out
/// once at scene start (they are public fields, so the console reads what the screen shows),
/// writes them onto the screen's labels and bars, and exports the history as CSV.
class eltern : public engine::Component {
  public:
    static constexpr int kOperations = 6;
    static constexpr int kFacts = 5;
    static constexpr int kDays = 7;
    static constexpr int kModes = 7;
    static constexpr int kTiers = 3;

    // --- figures (fields "antworten7_1" ... for operations 1 to 6) ---
    /// True while the history is empty and the explanation shows instead of the charts.
    bool leer = true;
    std::int32_t antworten = 0;
    std::array<std::int32_t, kOperations> antworten7{};
    std::array<std::int32_t, kOperations> richtig7{};
    std::array<std::int32_t, kOperations> quote7{};
    std::array<std::int32_t, kOperations> antworten30{};
    std::array<std::int32_t, kOperations> richtig30{};
    std::array<std::int32_t, kOperations> quote30{};
    std::array<float, kOperations> median{};
    /// The hardest facts as the screen shows them ("fakt1" to "fakt5"; empty when fewer).
    std::array<std::string, kFacts> fakt{};
    /// Minutes spent answering on each of the last 7 days, today last ("minuten1" ...).
    std::array<float, kDays> minuten{};
    /// The daily streak ("tagx").
    std::int32_t serie = 0;
    /// Levels open and stars per mode (catalogue order) and tier: fields "offen1_0" ...
    /// "offen2107_2" and "sterne1_0" ... named by the mode's number and the tier index.
    std::array<std::array<std::int32_t, kTiers>, kModes> offen{};
    std::array<std::array<std::int32_t, kTiers>, kModes> sterne{};
    /// The last 30 days' answers played at a pace a grown-up changed ("tempo30"), and the
    /// answers, right share and median seconds of the others, played as designed
    /// ("vorgesehen30", "vorgesehenquote30", "vorgesehenmedian30").
    std::int32_t tempo30 = 0;
    std::int32_t vorgesehen30 = 0;
    std::int32_t vorgesehenquote30 = -1;
    float vorgesehenmedian30 = -1.0f;
    /// The file of the last export, or why it failed.
    std::string exportiert;
    std::string exportfehler;

    // --- scene references ---
    engine::Object* leerpanel = nullptr;
    engine::Object* inhalt = nullptr;
    std::array<engine::Label*, kOperations> text7{};
    std::array<engine::Label*, kOperations> text30{};
    std::array<engine::Label*, kOperations> textmedian{};
    std::array<engine::Object*, kOperations> balken7{};
    std::array<engine::Object*, kOperations> balken30{};
    std::array<engine::Object*, kOperations> balkenmedian{};
    std::array<engine::Label*, kFacts> faktzeile{};
    /// Shown while no question was answered wrong.
    engine::Object* keinfehler = nullptr;
    std::array<engine::Object*, kDays> tagbalken{};
    std::array<engine::Label*, kDays> tagname{};
    std::array<engine::Label*, kDays> tagwert{};
    engine::Label* serietext = nullptr;
    std::array<std::array<engine::Label*, kTiers>, kModes> stufe{};
    engine::Label* exporttext = nullptr;
    /// Shown while some of the last 30 days' answers were played at a changed pace.
    engine::Label* tempozeile = nullptr;
    /// Full lengths of the bars, in canvas units.
    float balkenbreite = 240.0f;
    float tagbalkenhoehe = 200.0f;

    // --- translated texts with places {0}, {1}, ... for the numbers ---
    sprache* wort_fakt = nullptr;             // "{0}: {1} of {2} wrong · {3}"
    sprache* wort_anteil = nullptr;           // "{0} · {1} %"
    sprache* wort_sekunden = nullptr;         // "{0} s"
    sprache* wort_serie = nullptr;            // "Daily streak: {0}"
    sprache* wort_stufe = nullptr;            // "{0} open · {1} ★"
    sprache* wort_komma = nullptr;            // the decimal separator
    sprache* wort_gespeichert = nullptr;      // "Saved: {0}"
    sprache* wort_fehler = nullptr;           // "Could not save the file."
    std::array<sprache*, kDays> wochentag{};  // Monday first
    sprache* wort_tempo = nullptr;            // "{0} of {1} answers ... as designed: {2} · {3}"

    const char* type_name() const override { return "eltern"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: works out every figure and shows it.
    void start() override;

    /// Back to the main menu.
    void zurueck();
    /// Writes the history as CSV into the data folder ("starsums-history-<date>.csv").
    void exportieren();

  private:
    void show_operations();
    void show_pace(const std::string& share, const std::string& secs, const std::string& comma);
    void show_levels();
    [[nodiscard]] std::string word(const sprache* w, const char* fallback) const;
};

}  // namespace game
