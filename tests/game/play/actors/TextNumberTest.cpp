/*
 * Checks the number label on a bare text object without a board: how numbers are formatted, how a
 * smooth change counts over time, when the text hides, and how it is switched off and on. Each
 * test drives Show or TurnOnOff and reads the text, its colour or its active state, stepping time
 * where a change is smooth.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/play/actors/TextNumber.h"
#include "tests/support/GameFixture.h"

namespace {

class TextNumberTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("label");
        engine::GameObject* textGo = engine::GameObject::Create("text", go->transform());
        text = textGo->AddComponent<engine::TextMesh>();
        // The channels differ and the opacity is neither 0 nor 1, so the on/off test can tell
        // which of them were changed.
        text->color = engine::Color(0.2f, 0.4f, 0.6f, 0.5f);
        label = go->AddComponent<TextNumber>();
        label->txtNumber = text;
        // Called by hand after txtNumber is set, so that it runs with the text in place.
        label->Awake();
    }
    engine::TextMesh* text = nullptr;
    TextNumber* label = nullptr;
};

TEST_F(TextNumberTest, FormatsWithGroupedThousands) {
    EXPECT_EQ(TextNumber::Format(1234567), "1,234,567");
    EXPECT_EQ(TextNumber::Format(-25), "-25");
    EXPECT_EQ(TextNumber::Format(0), "0");
    EXPECT_EQ(TextNumber::Format(-1000), "-1,000");
    // Written as a subtraction because 2147483648 does not fit an int. The positive counterpart of
    // this value does not fit either, which makes it the edge case for the sign.
    EXPECT_EQ(TextNumber::Format(-2147483647 - 1), "-2,147,483,648");
    label->Show(5, "+", false, 0.5f, nullptr);
    EXPECT_EQ(text->text, "+5");
}

TEST_F(TextNumberTest, SmoothChangeToZeroHidesAndAPositiveOneShowsAgain) {
    label->Show(10, "", false, 0.5f, nullptr);
    int done = 0;
    label->Show(0, "", true, 0.5f, [&] { ++done; });
    // 0.3 s is inside the 0.5 s change and 0.3 + 0.4 = 0.7 s is past it. The text hides only at
    // the end, together with the callback.
    Step(0.3f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Step(0.4f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    label->Show(3, "", true, 0.5f, nullptr);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Step(1);
    EXPECT_EQ(text->text, "3");
}

TEST_F(TextNumberTest, PlainChangeToZeroStaysVisible) {
    label->Show(0, "", false, 0.5f, nullptr);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text, "0");
}

TEST_F(TextNumberTest, SecondSmoothChangeCompletesTheFirst) {
    label->Show(10, "", false, 0.5f, nullptr);
    std::vector<int> order;
    label->Show(100, "", true, 0.5f, [&] { order.push_back(1); });
    Step(0.1f);
    // Starting a new change finishes the running one at once: its callback fires inside this call
    // and the value jumps to 100. The second count then goes from 100 down to 50, not from the
    // number shown at 0.1 s.
    label->Show(50, "", true, 0.5f, [&] { order.push_back(2); });
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(label->cur_int, 100);
    EXPECT_EQ(text->text, "100");
    Step(0.05f);
    EXPECT_GE(std::stoi(text->text), 50);
    EXPECT_LE(std::stoi(text->text), 100) << "counts from where the first ended";
    Step(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(text->text, "50");
}

TEST_F(TextNumberTest, TurnOffThenOnRestoresFullOpacity) {
    label->TurnOnOff(false);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    label->TurnOnOff(true);
    // The opacity becomes 1, not the 0.5 the text began with.
    EXPECT_FLOAT_EQ(text->color.a, 1);
    EXPECT_FLOAT_EQ(text->color.r, 0.2f);
    EXPECT_FLOAT_EQ(text->color.b, 0.6f);
}

}  // namespace
