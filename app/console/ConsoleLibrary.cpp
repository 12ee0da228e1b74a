// The console library always has at least this translation unit, so the headless runner and
// the front end can link it whatever else it holds.
namespace starsums {
extern const char* const kConsoleLibrary;
const char* const kConsoleLibrary = "starsums console";
}  // namespace starsums
