/*
 * Checks how diagnostics are echoed, named and policed. A failed scene load serves as the source:
 * it yields exactly one entry, whose origin is the class and function that raised it. The last
 * test turns to the test support itself, where a diagnostic nobody expected, or an expected one
 * that never came, must fail the test that owns the TestApp.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/Application.h"
#include "platform/system/Diagnostics.h"
#include "support/TestApp.h"

namespace {

TEST(Diagnostics, ADevelopmentRunEchoesThemMarkedAndKeepsThemOutOfTheGameLog) {
    const std::filesystem::path directory = TestApp::MakeTempDirectory("fogstep-diagnostics");
    {
        Application::Options options;
        options.dataDirectory = directory.string();
        options.echoLog = true;
        Application app(options);
        // Capturing starts only after the application is built, so the exact comparison below
        // covers the failed load and no start-up output.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(app.LoadScene("Nowhere"));
        const std::string echoed = testing::internal::GetCapturedStderr();

        EXPECT_EQ(echoed, "diagnostic: Application::LoadScene: Scene 'Nowhere' couldn't be loaded.\n");
        ASSERT_EQ(app.diagnostics().Entries().size(), 1u);
        EXPECT_EQ(app.diagnostics().Entries()[0].origin, "Application::LoadScene");
        EXPECT_TRUE(app.log().Lines().empty());
    }
    std::filesystem::remove_all(directory);
}

// The signatures cover the spellings compilers use for a function's full name: return types,
// template notes, lambdas inside a function, and "&" on either side of the space. A free function
// keeps its bare name.
TEST(Diagnostics, FunctionNamesComeDownToClassAndFunction) {
    const struct {
        const char* signature;
        const char* name;
    } cases[] = {
        {"bool Slider::Take(float)", "Slider::Take"},
        {"Tween& Tween::SetStart(const Value&, const char*) [with Value = float]", "Tween::SetStart"},
        {"PlayerSquare::FindSceneObjects()::<lambda(const char*)>", "PlayerSquare::FindSceneObjects"},
        {"const std::function<void()>* Component::FindCall(const std::string&) const", "Component::FindCall"},
        {"Tween &Tween::SetDelay(float)", "Tween::SetDelay"},
        {"int main()", "main"},
    };
    for (const auto& c : cases) EXPECT_EQ(Diagnostics::FunctionName(c.signature), c.name) << c.signature;
}

TEST(Diagnostics, ATestFailsOnOneItDidNotExpectAndOnAnExpectedOneThatNeverCame) {
    // The block owns its TestApp, so the destructor has run before the macro counts failures. The
    // macro wants exactly one non-fatal failure containing the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            TestApp t;
            t.app().LoadScene("Nowhere");
        },
        "did not expect:\n  Application::LoadScene: Scene 'Nowhere' couldn't be loaded.");
    EXPECT_NONFATAL_FAILURE(
        {
            TestApp t;
            t.ExpectDiagnostic("couldn't be loaded");
        },
        "No diagnostic containing 'couldn't be loaded' came up");

    TestApp t;
    t.ExpectDiagnostic("Scene 'Nowhere'");
    t.app().LoadScene("Nowhere");
}

}  // namespace
