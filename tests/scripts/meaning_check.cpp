// Compiled by the build's test of declarations: case 0 must compile, every other case must
// not (a field or an operation declared without a one-line meaning).
#include "engine/core/Fields.h"

void declare(engine::Fields& f, int& count) {
#if CASE == 0
    f.add("count", count, "how many there are");
    f.op("bump", "adds one to count", [&count] { ++count; });
#elif CASE == 1
    f.add("count", count);
#elif CASE == 2
    f.add("count", count, "");
#elif CASE == 3
    f.op("bump", [&count] { ++count; });
#elif CASE == 4
    f.add("count", count, "how many\nthere are");
#endif
}
