#pragma once

namespace engine {

/// Where the lines of a text sit in their box.
enum class Align { Left, Center, Right };

}  // namespace engine
