#include "engine/core/Time.h"

namespace engine {

void Time::begin_frame(float real_dt) {
    if (!(real_dt > 0.0f)) real_dt = 0.0f;  // negative or NaN frame times count as 0
    m_unscaled = real_dt;
    float scaled = real_dt * m_scale;
    m_delta = scaled > max_delta ? max_delta : scaled;
    m_time += m_delta;
    m_unscaled_time += static_cast<double>(real_dt);
    ++m_frames;
}

}  // namespace engine
