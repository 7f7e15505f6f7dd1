#pragma once
#include <memory>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "game/data/DataManager.h"
#include "game/play/actors/CharItem.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelTemplateBuilder.h"
#include "tests/game/play/level/LevelJson.h"
#include "tests/support/GameFixture.h"

// A data manager with a handful of character templates, and levels built from inline layouts.
class LevelFixture : public testing_support::GameFixture, public LevelJson {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        AddTemplate<CharBase>(CharID::HERO);
        AddTemplate<EnemyNormal>(CharID::ENEMY0_0);
        AddTemplate<EnemyNormal>(CharID::ENEMY1_0);
        AddTemplate<CharItem>(CharID::COIN);
        AddTemplate<CharItem>(CharID::ITEMKEY);
    }
    // The manager's first frame loads the shipped catalogues; they must not outlive the test.
    void TearDown() override {
        GameFixture::TearDown();
        engine::Resources::Clear();
    }

    template <class T>
    void AddTemplate(CharID id) {
        auto go = engine::GameObject::CreateTemplate(std::string(ToString(id)));
        T* c = go->AddComponent<T>();
        c->SetTemplateData(id, 0);
        manager->AddCharBase(c);
        owned.push_back(std::move(go));
    }

    // Builds the template and places a copy in the scene.
    LevelGame* Place(const nlohmann::json& file) {
        auto tmpl = LevelTemplateBuilder::Build(file, "test");
        LevelGame* level = engine::Instantiate(tmpl->GetComponent<LevelGame>());
        owned.push_back(std::move(tmpl));
        level->onHeroCreated = [this](CharBase* hero) { heroes.push_back(hero); };
        return level;
    }

    DataManager* manager = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> owned;
    std::vector<CharBase*> heroes;
};
