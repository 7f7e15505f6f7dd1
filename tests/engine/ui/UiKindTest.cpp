#include <gtest/gtest.h>

#include "engine/object/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiKindTest : public UiFixture {};

// The UI classes are told apart by their kind bits: a class finds itself and its subclasses, never a
// sibling class that shares its base's bit, and a copy keeps what it is.
TEST_F(UiKindTest, ComponentsAreFoundByWhatTheyAreWithoutACast) {
    GameObject* go = GameObject::Create<RectTransform>("Label");
    auto* text = go->AddComponent<Text>();
    go->AddComponent<CanvasGroup>();
    EXPECT_EQ(go->GetComponent<Graphic>(), text) << "a base finds its subclass";
    EXPECT_EQ(go->GetComponent<Text>(), text);
    EXPECT_EQ(go->GetComponent<Image>(), nullptr) << "another graphic is not an image";
    EXPECT_EQ(go->GetComponent<Mask>(), nullptr);
    EXPECT_EQ(go->GetComponent<Canvas>(), nullptr);
    EXPECT_NE(KindCast<RectTransform>(go->transform()), nullptr);
    EXPECT_EQ(KindCast<RectTransform>(GameObject::Create("Plain")->transform()), nullptr);
    EXPECT_EQ(KindCast<CanvasGroup>(static_cast<Component*>(text)), nullptr);

    GameObject* copy = Instantiate(go);
    EXPECT_NE(copy->GetComponent<Graphic>(), nullptr);
    EXPECT_NE(copy->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_NE(KindCast<RectTransform>(copy->transform()), nullptr);

    Object::Destroy(go->GetComponent<CanvasGroup>());
    EXPECT_EQ(go->GetComponent<CanvasGroup>(), nullptr) << "one being destroyed is not found";
}

}  // namespace
