#pragma once

namespace engine {

/// Where text stands across its box.
enum class Align { Left, Center, Right };

}  // namespace engine
