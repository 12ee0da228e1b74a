/*
 * Checks the front end's start-up helpers without opening a window. The option tests feed argument
 * lists through a local wrapper into parse_options and look at three results: the returned bool,
 * the filled Options and the error text. The platform tests then cover locale names and device
 * profiles, and the last test covers the bundled about page. The tests share no state, and most
 * are tables of cases walked by a loop, so a new case is usually one more row.
 */
#include "app/desktop/Options.h"

#include <gtest/gtest.h>

#include "app/desktop/App.h"
#include "app/sdl/Platform.h"

namespace {

using desktop::Options;

// Taking the vector by value lets each test write its arguments as a braced list.
bool parse(std::vector<std::string> args, Options& o, std::string& error) {
    return desktop::parse_options(args, o, error);
}

TEST(Options, ReadsEveryOption) {
    Options o;
    std::string error;
    // Both spellings are mixed on purpose: a value may be the next argument, as in --frames 20, or
    // follow an equals sign, as in --seconds=2.5.
    ASSERT_TRUE(parse({"--prefs",
                       "/tmp/p.sqlite",
                       "--scene",
                       "3",
                       "--device=ipad",
                       "--frames",
                       "20",
                       "--seconds=2.5",
                       "--script",
                       "run.txt",
                       "--link",
                       "https://example.org/about",
                       "--render-png",
                       "out.png",
                       "--font",
                       "f.ttf",
                       "--size",
                       "800x600",
                       "--software",
                       "--always-draw",
                       "--stats",
                       "--seed",
                       "18446744073709551615"},
                      o, error))
        << error;
    EXPECT_EQ(o.prefs, "/tmp/p.sqlite");
    EXPECT_EQ(o.scene, 3);
    EXPECT_EQ(o.device, "ipad");
    EXPECT_EQ(o.frames, 20);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.link, "https://example.org/about");
    EXPECT_EQ(o.render_png, "out.png");
    EXPECT_EQ(o.font, "f.ttf");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.software && o.always_draw && o.stats);
    EXPECT_FALSE(o.help);
    EXPECT_TRUE(o.has_seed);
    // This is 2^64 - 1, the largest unsigned 64-bit value, so a detour through a signed or
    // floating type would show up here.
    EXPECT_EQ(o.seed, 18446744073709551615u);
    // has_seed tells a given seed from none, since every 64-bit value is a legal seed.
    EXPECT_FALSE(Options{}.has_seed);

    Options exporting;
    ASSERT_TRUE(parse({"--export-history", "answers.csv"}, exporting, error)) << error;
    EXPECT_EQ(exporting.export_history, "answers.csv");
    // The option is the last argument here, so there is nothing to take as its value.
    EXPECT_FALSE(parse({"--export-history"}, exporting, error));
    EXPECT_EQ(error, "--export-history needs a value");

    Options gpu;
    // The software renderer is the default, and --accelerated is what turns it off.
    ASSERT_TRUE(parse({"--accelerated"}, gpu, error));
    EXPECT_FALSE(gpu.software);
    EXPECT_TRUE(Options{}.software);
}

TEST(Options, RefusesWhatItCannotUseWithAReason) {
    struct Case {
        std::vector<std::string> args;
        // A fragment looked for inside the error, so the wording around it may change without
        // breaking the test.
        const char* reason;
    };
    // The number rows cover different failures: trailing letters (7x), a wrong sign, and overflow,
    // as 99999999999999999999 is above 2^64 - 1. The nan row matters because nan <= 0 is false, so
    // a plain range check would let it through.
    const Case cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--scene"}, "needs a value"},
        {{"--scene", "two"}, "scene number"},
        {{"--scene", "-1"}, "scene number"},
        {{"--frames", "0"}, "positive"},
        {{"--frames", "99999999999999999999"}, "positive"},
        {{"--device", "phone"}, "unknown device profile"},
        {{"--size", "800"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "WIDTHxHEIGHT"},
        {{"--prefs="}, "needs a value"},
        {{"--software=yes"}, "takes no value"},
        {{"--console", "--script", "x"}, "cannot be used together"},
        {{"--seconds", "0"}, "positive number of seconds"},
        {{"--seconds", "-1"}, "positive number of seconds"},
        {{"--seconds", "3s"}, "positive number of seconds"},
        {{"--seconds", "nan"}, "positive number of seconds"},
        {{"--seed", "-3"}, "whole number"},
        {{"--seed", "7x"}, "whole number"},
        {{"--seed", "99999999999999999999"}, "whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        Options o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Platform, LanguageComesFromTheLocaleName) {
    // The code is the part before the first separator, in lower case: ZH_cn gives zh. C and POSIX
    // name no language, and fil or 1x is not a two-letter code, so these give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"sv", "sv"},         {"pt-BR", "pt"},
        {"ZH_cn", "zh"},       {"tr_TR@euro", "tr"}, {"C", ""},
        {"C.UTF-8", ""},       {"POSIX", ""},        {"", ""},
        {"fil_PH", ""},        {"1x", ""},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(desktop::language_of_locale(locale), code) << locale;
    }
}

TEST(Platform, DeviceProfilesReportTheirDevicesMetrics) {
    struct Expect {
        const char* name;
        int w, h;
        float dpi;
        const char* platform;
        bool notch;
    };
    const Expect cases[] = {
        {"android-phone", 2400, 1080, 400.0f, "Android", false},
        {"android-tablet", 1920, 1200, 224.0f, "Android", false},
        {"ipad", 2048, 1536, 264.0f, "iOS", false},
        {"notched-phone", 2436, 1125, 458.0f, "iOS", true},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.name);
        // The assertion below ends the test on an unknown name, before p is dereferenced.
        const desktop::DeviceProfile* p = desktop::find_profile(e.name);
        ASSERT_NE(p, nullptr);
        engine::DeviceInfo info = desktop::device_info(nullptr, p);
        EXPECT_EQ(info.width, e.w);
        EXPECT_EQ(info.height, e.h);
        EXPECT_FLOAT_EQ(info.dpi, e.dpi);
        EXPECT_EQ(info.platform, e.platform);
        // The game's notch test compares only the height of the safe area with the screen.
        EXPECT_EQ(info.height - info.safe_area.h > 0.0f, e.notch);
        // The window shows the same proportions at a desktop size.
        auto [w, h] = desktop::window_size_for(*p, 1280, 800);
        EXPECT_LE(w, 1280);
        EXPECT_LE(h, 800);
        // Whole pixels bend the proportions a little, hence the tolerance. For ipad at the full
        // height of 800 the exact width is 1066.67, and 1066 / 800 = 1.3325 against 2048 / 1536 =
        // 1.3333.
        EXPECT_NEAR(static_cast<double>(w) / h, static_cast<double>(e.w) / e.h, 0.01);
    }
    // The std::string makes this a comparison of characters, not of pointers.
    EXPECT_EQ(desktop::find_profile("ipad")->model, std::string("iPad8,1"));
    EXPECT_EQ(desktop::find_profile("notched-phone")->model, std::string("iPhone10,3"));
    EXPECT_EQ(desktop::find_profile("iphone"), nullptr);
}

}  // namespace

namespace {

TEST(App, TheDefaultLinkIsTheAboutPageThatComesWithTheGame) {
    const std::string url = desktop::bundled_about_url("");
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_NE(url.find("/data/about.html"), std::string::npos) << url;
    // A folder without the page falls back to the copy the game was built from.
    EXPECT_EQ(desktop::bundled_about_url("/nonexistent/bin"), url);
}

}  // namespace
