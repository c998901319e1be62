#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/mapnew/MapInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EMapSubType.h"

namespace Engine {
class SceneObject;
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::MapNew::View {

// A stage on a chapter page: its state (locked, open, newest, stars, boss) in one of six styles, and a tap
// that opens the stage detail screen. Children: "spPoint"; "style0".."style5", each with "border", "icon",
// "name" and "star1".."star3"; "goUnlockEffect", "goBubble" (with "lbBubble"), "goEpicCurrentMapEffect",
// "goEliteBossNotClearEffect", "newHandObj".
class MapStageNode final : public Engine::Component {
    ZEL_COMPONENT(MapStageNode)

public:
    static constexpr int STYLE_COUNT = 6;
    static constexpr const char* PASS_EFFECT = "ui_passmap";
    static constexpr float BUBBLE_SECONDS = 2.0f;
    static constexpr int EPIC_PICTURE_HEIGHT = 180;

    void Show(std::shared_ptr<Model::MapInfo> stage, bool isFinalStageInChapter, int32_t mapIndex);
    // A null stage keeps the current one.
    void RefreshMapInfo(std::shared_ptr<Model::MapInfo> stage);
    void ShowTypeNode(int32_t style, bool isNewestMap);
    void ShowHideBubble();
    void ClickStage();

    const std::shared_ptr<Model::MapInfo>& Info() const { return _info; }
    int32_t Style() const { return _style; }
    bool CanEnterStage() const { return _canEnterStage; }
    bool DisplayAsDisabled() const { return _displayAsDisabled; }
    bool IsNewest() const { return _isNewest; }

    Engine::Ref<Engine::UISprite> spPoint;
    std::vector<Engine::Ref<Engine::UILabel>> lbStageName;
    std::vector<Engine::Ref<Engine::SceneObject>> gotStars;
    std::vector<Engine::Ref<Engine::UISprite>> spIcon, spBorder;
    Engine::Ref<Engine::SceneObject> goUnlockEffect, goBubble, goEpicCurrentMapEffect,
        goEliteBossNotClearEffect;
    Engine::Ref<Engine::UILabel> lbBubble;
    Engine::Ref<Engine::UIBoxCollider> boxCollider;
    Engine::Ref<Engine::SceneObject> newHandObj, rootObj;

protected:
    void Awake() override;

private:
    Engine::Task ShowUnlockEffectCoroutine(float delay, bool checkFinal);
    // The Legend stage's boss figure under the icon of its style, a frame later.
    Engine::Task DelayCreateModel(Engine::Ref<Engine::SceneObject> root, bool grey);
    bool Isolated() const { return _info && _info->IsIsolatedMap(); }

    std::shared_ptr<Model::MapInfo> _info;
    Game::EMapSubType _type = Game::EMapSubType::Null;
    bool _isFinalStageInChapter = false;
    bool _canEnterStage = false;
    bool _displayAsDisabled = false;
    bool _isNewest = false;
    int32_t _mapIndex = 0;
    int32_t _style = 0;
    bool _showBubble = false;
};

}  // namespace Zel::MapNew::View
