#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Task.h"
#include "framework/Hook.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"

namespace Engine {
class UIProgressBar;
class UISprite;
}  // namespace Engine
namespace Zel::Game {
class IBagItemInfo;
}
namespace Zel::BagNew::Model {
class ITabInfo;
}
namespace Zel::Hero::Model {
class TreasureExpData;
}

namespace Zel::EquipNew::View {

// Panel 1 of the detail screen: a treasure grows by feeding it other treasures, chosen by hand (through the
// resource selection dialog) or filled automatically; the gold cost is the experience fed.
class EquipNewTreasureStrengthenView final : public AbstractEquipNewView {
    ZEL_COMPONENT(EquipNewTreasureStrengthenView)

public:
    using Entry = std::shared_ptr<Game::IBagItemInfo>;
    using Selection = tsl::ordered_map<int32_t, Entry>;

    static constexpr const char* DETAIL_PATH = "ui/equipnew/equip_new_view";
    static constexpr const char* EFFECT = "ui_zhuangbeiqianghua";
    static constexpr float PreviewWidth = 180;
    static constexpr float SlotScale = 0.75f;
    static constexpr uint32_t Purple = 4;
    static constexpr uint32_t WordExp = 10410075;
    static constexpr uint32_t WordLevel = 10100420;
    static constexpr uint32_t WordGain = 10410010;
    static constexpr uint32_t WordShort = 10410070;
    static constexpr uint32_t WordNoCandidate = 10410098;
    static constexpr uint32_t WordSelectTitle = 10410076;
    static constexpr uint32_t WordSlotsFull = 10410085;
    static constexpr uint32_t WordNothingToFill = 10410079;
    static constexpr uint32_t WordNoGold = 10100510;
    static constexpr uint32_t WordNothingChosen = 10410087;
    static constexpr uint32_t WordExpGained = 10410077;

    // The bag's treasure tab (the bag stands above the equipment screens and installs it).
    ZEL_HOOK static thread_local std::function<BagNew::Model::ITabInfo*()> treasureTab;

    Engine::Ref<Engine::UILabel> currEquipName, currRefineLevel, futureRefineLevel, sliderValue, consumeCount,
        autoAdd, strengthen, propertyAdd1, propertyAdd2, propertyTitle1, propertyTitle2, property1, property2;
    std::vector<Engine::Ref<Engine::UILabel>> strengthenLabelList, propertyTitleLabelList;
    Engine::Ref<Engine::UIProgressBar> slider;
    Engine::Ref<Engine::UISprite> sliderBlink;
    Engine::Ref<Engine::SceneObject> effect, resGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> resRootList;
    std::vector<Engine::Ref<UI::GameResBigView>> needRes;
    Selection currSelectDic;
    std::vector<uint64_t> selectEquipGUID;
    uint32_t totalAddExp = 0;
    Engine::Color resLabelColor;
    bool isInit = false;
    // The experience row read last: the one of the level the treasure is filling.
    std::shared_ptr<const Hero::Model::TreasureExpData> treasureExpData;
    uint32_t oldStrengLevel = 0, oldExp = 0;
    float targetExp = 0, factor = 0, speed = 1;

    using AbstractEquipNewView::Equip;
    void Equip(Piece piece) override;
    void OpenUI(Piece piece, HeroPtr wearer) override;
    void SetNeedRes() override;
    void Init();
    void SetInfo();
    uint32_t GetMaxLevel() const;
    // The highest treasure level: the rows of "config/treasureexp".
    static uint32_t MaxLevel();
    // The experience from level to level + 1 for a quality; 0 without a row.
    static uint32_t NeedExp(uint32_t level, uint32_t quality);
    void ClickRes(UI::GameResBigView* bigView);
    void SelectItemCallBack(const Selection& selectDic);
    void ClickAutoAdd();
    void ClickStrengTreasure();
    bool CheckHaveHighQuality() const;
    void StrengthenTreasure();
    void SetAddExp(uint32_t exp);
    // Whether a piece may be fed to this treasure (a treasure part, unworn, giving experience, not the
    // treasure).
    bool Feedable(const Hero::Model::EquipNewInfo& piece) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void DrawEmpty(UI::GameResBigView* slot) const;
    // The experience from the treasure's level to the next (0 without a row), keeping the row read.
    uint32_t ReadNextRow();
    std::vector<uint64_t> ProtectedPieces() const;
    void SetTreasureStrengExpHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t exp);
    Engine::Task WaiByScrollExp();
    bool m_bound = false, m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
