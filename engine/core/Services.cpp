#include "engine/core/Services.h"

namespace engine {

std::vector<std::string> EventLog::take() {
    std::vector<std::string> out;
    out.swap(m_lines);
    return out;
}

}  // namespace engine
