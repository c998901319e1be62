#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIEventReceiver.h"
#include "framework/Hook.h"
#include "game/GameResData.h"
#include "game/RecycleResData.h"
#include "ui/component/GameResBigHeroView.h"

namespace Engine {
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Game {
class IBagItemInfo;
}

namespace Zel::UI {

// The common big reward icon ("ui/common/game_res_big_view"): frame, icon, name and count of one GameResData,
// with switches for what shows. Its parts: "frame", "icon", "name", "count", "redPoint" (all optional).
class GameResBigView final : public Engine::Component, public Engine::UIEventReceiver {
    ZEL_COMPONENT(GameResBigView)

public:
    static constexpr float ICON_SIZE = 100.0f;  // the icon's own size in pixels
    static constexpr float COUNT_GAP = 8.0f;    // between the icon and its count on one line
    static constexpr const char* TIPS_VIEW = "ui/tips/tips_view";
    // Opens the tips view for a pressed icon (the items feature's tips view installs it); releasing the icon
    // closes "ui/tips/tips_view".
    using TipHandler = std::function<void(GameResBigView*)>;
    ZEL_HOOK static thread_local TipHandler showTip;
    // How much a ghost item is still needed (an EGhostNeedType value; 0 for any other resource), installed by
    // the ghost mode; with isShowNeed the "need" part shows word 13920002 (needed) or 13920003 (badly
    // needed).
    ZEL_HOOK static thread_local std::function<int32_t(const Game::GameResData& res)> ghostNeedOf;
    static constexpr uint32_t WordNeed = 13920002, WordBadlyNeed = 13920003;

    bool isShowName = true;
    bool isShowCount = true;
    bool isShowTip = false;
    bool isShowResDrop = false;
    bool isShowEffect = false;
    bool isShowNeed = false;
    bool isEnabledCollider = true;
    // Owned and needed counts ("owned/needed") instead of the count and the name.
    bool IsShowOwnAndCount = false;
    // The owned count alone ("ownResCount" part) instead of the count, the name and the owned-and-needed
    // text.
    bool IsShowOwnResCount = false;
    // Vertical offsets of the name and of the owned count from their places in the layout (a change moves
    // them by the difference).
    float nameYOffset = 0;
    float ownResCountYOffset = 0;
    // The owned-and-needed text (the "count" part while IsShowOwnAndCount): its vertical offset from its
    // place in the layout and its font size (0 keeps the layout's).
    float ownAndCountYOffset = 0;
    int32_t ownAndCountSize = 0;
    // The name's font size (0 keeps the layout's), and whether the name shrinks and grows with the icon's
    // Scale (false keeps it at its own size).
    int32_t nameSize = 0;
    bool isNameScaled = true;
    // Whether presses and releases reach onPressAction1 and onReleaseAction1 (a held icon feeds a panel).
    bool IsShowPressHandler = false;
    std::function<void(GameResBigView*)> onPressAction1, onReleaseAction1;
    bool IsShowDetail = false;
    // Set when the data is bound: whether the player holds the needed count.
    bool isEnough = false;
    // The equipment part: whether its sub-view switch is on.
    struct EquipNewRes {
        bool isSwitch = false;
    };
    EquipNewRes equipNewRes;
    // The hero part: the battle hero shown and its formation marks.
    GameResBigHeroView heroRes;
    // A tap runs this first, whatever else it does.
    std::function<void()> onClickAction;
    // A tap hands the widget to this, and nothing else happens.
    std::function<void(GameResBigView*)> onClickAction1;

    Engine::Ref<Engine::UISprite> icon;
    Engine::Ref<Engine::UISprite> frame;
    Engine::Ref<Engine::UILabel> nameLabel;
    Engine::Ref<Engine::UILabel> count;
    Engine::Ref<Engine::SceneObject> redPoint;
    Engine::Ref<Engine::UILabel> ownResCount;
    Engine::Ref<Engine::UILabel> awakeLevel;
    // The corner badge ("discount" part) and its text ("discount/label").
    Engine::Ref<Engine::SceneObject> discount;
    Engine::Ref<Engine::UILabel> labelDiscount;
    // The hero parts: star level ("star") and the in-formation mark ("formationMark").
    Engine::Ref<Engine::UILabel> starLabel;
    Engine::Ref<Engine::SceneObject> formationMark;
    // The ghost need text ("need") and the selection frame ("selectFrame").
    Engine::Ref<Engine::UILabel> needLabel;
    Engine::Ref<Engine::SceneObject> selectFrame;

    // Binds and draws a record; an empty one shows the bare frame greyed.
    void GameResData(const Game::GameResData& res);
    // The same for one owned piece: the record and the piece's guid (0 for a kind in general).
    void SetRecycleResData(const Game::RecycleResData& res);
    uint64_t Guid() const { return m_guid; }
    // The piece the switching equipment display shows (none for a kind in general).
    void Equip(std::shared_ptr<const Game::IBagItemInfo> piece) { m_equip = std::move(piece); }
    const std::shared_ptr<const Game::IBagItemInfo>& Equip() const { return m_equip; }
    // The star level of the shown piece: the "awakeLevel" part shows it from 1 on.
    void EquipNewAwakeLevel(uint32_t level);
    uint32_t EquipNewAwakeLevel() const { return m_awakeLevel; }
    const Game::GameResData& GameResData() const { return m_res; }
    // Fits the widget to that many pixels.
    void Scale(float pixels);
    float Scale() const { return m_pixels; }
    // Sets nameYOffset so that the name sits that many of the widget's own units below its centre.
    void NameBelow(float units);
    // Switches the corner badge on (non-zero) or off; its text is the caller's.
    void ShowDiscount(int show);
    bool IsShowDiscount() const { return m_discount; }
    // Redraws the hero parts after heroRes changed.
    void RefreshHeroMarks() { Refresh(); }
    void IsShowRedPoint(bool show);
    bool IsShowRedPoint() const { return m_redPoint; }
    void IsShowSelectFrame(bool show);
    bool IsShowSelectFrame() const { return m_selectFrame; }
    void SetGray();
    void SetNormal();
    bool IsGray() const { return m_gray; }
    // The frame of a quality.
    void SetEQuality(uint32_t quality);
    // Shows or hides the background (the icon's own picture) and the quality frame.
    void IsShowBg(bool show);
    void IsShowBorderFrame(bool show);
    // The width of the name.
    void SetNameLength(int width);
    // One line of icon and count: the count just right of the icon, centred on it, and no name below.
    void ArrangeIconAndCountInHorizon();
    // A drag on the icon moves the scroll view (null: the nearest one above); false switches it off.
    void SetDragScrollView(Engine::UIScrollView* scrollView);
    void IsShowDragScrollView(bool on);
    // A plain frame and icon without a resource: count and name hidden.
    void SetResInfo(uint32_t quality, const std::string& atlas, const std::string& sprite);
    // Whether the owned amount reaches the record's count; when not, the lack tips for it show.
    bool CheckNeedRes() const;
    // The owned amount read when the record was bound reaches its count.
    bool CheckNeedResLimit() const { return m_owned >= m_res.count; }

    // The tap.
    void OnClick() override;
    // With isShowTip, pressing shows the resource's tips until the release.
    void OnPress(bool pressed) override;

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    void BindParts();

    Game::GameResData m_res;
    uint64_t m_guid = 0;
    std::shared_ptr<const Game::IBagItemInfo> m_equip;
    uint32_t m_awakeLevel = 0;
    uint64_t m_owned = 0;
    float m_pixels = ICON_SIZE;
    float m_nameOffsetApplied = 0;
    // Sets the name's size and undoes the icon's scale on it when it is not to be scaled.
    void ApplyNameSize();
    float m_ownOffsetApplied = 0;
    float m_ownAndCountOffsetApplied = 0;
    int32_t m_countLayoutSize = 0;
    bool m_redPoint = false;
    bool m_selectFrame = false;
    std::string m_needText;
    bool m_discount = false;
    bool m_gray = false;
    bool m_plain = false;
};

}  // namespace Zel::UI
