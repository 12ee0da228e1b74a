#pragma once

#include <memory>
#include <string>

#include "app/desktop/Options.h"

namespace engine {
class Engine;
class EspeakSynthesizer;
class SdlAudioBackend;
}  // namespace engine

namespace desktop {

class Display;
class Fonts;
class SdlScreenshot;
struct DeviceProfile;

/// The platform services the engine gets in the window, owned by the engine.
struct WiredServices {
    /// The sound device, or null when there is none (the game plays silently).
    engine::SdlAudioBackend* audio = nullptr;
    SdlScreenshot* shots = nullptr;
};

/// espeak-ng's data, loaded before the services are wired (nullptr and why when it could not
/// be).
struct LoadedVoice {
    std::unique_ptr<engine::EspeakSynthesizer> synth;
    std::string why;
};

/// Gives the engine the window's services: the settings of the command line (developer
/// tools, the profile screen's link and the bundled about page), sound, the system's browser,
/// screenshots at the window's size, the device (this computer or the profile imitated) and
/// the question draws' seed (fresh every start, unless a seed or a script is given).
WiredServices wire_services(engine::Engine& engine, const Options& options, Fonts& fonts,
                            const Display& display, const DeviceProfile* profile,
                            LoadedVoice voice);

}  // namespace desktop
