#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "economy/recharge/VipBlock.h"
#include "economy/recharge/VipInfoData.h"
#include "engine/Object.h"
#include "engine/ui/UITable.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Recharge::View {

class GiftTemplateView;
class VIPGiftView;
class VIPPrivilegeView;

// The VIP screen: the player's VIP level and progress, and pages through the levels with each level's gift
// ring and privileges text.
class RechargeVipDetailView final : public UI::BaseView {
    ZEL_COMPONENT(RechargeVipDetailView)

public:
    static constexpr const char* PrefabPath = "ui/recharge_shop/recharge_vip_detail_view";
    static constexpr uint32_t WordCenter = 10610041;

    uint32_t vipLevel() const { return _vipLevel; }
    // Clamped to the highest level; shows the page digits and takes the level's row.
    void vipLevel(uint32_t level);
    void VIPData(std::shared_ptr<const Model::VipInfoData> row) { _vipInfoData = std::move(row); }
    void ClickLastLevelHandler();
    void ClickNextLevelHandler();
    size_t PrivilegeCount() const { return vipInfoList.size(); }

    // The player's level, the next one, the progress and its hint, below "core/vipTop".
    VipBlock vipBlock;
    // The page's level digits.
    Engine::Ref<Engine::UISprite> vipLevelDecade, vipLevelUnit;
    Engine::Ref<Engine::SceneObject> centerLabelT, root;
    Engine::Ref<VIPGiftView> gift;
    // The hidden privilege template, cloned under `root`.
    Engine::Ref<VIPPrivilegeView> privilege;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UITexture> bg;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void SetInfo();

    uint32_t _vipLevel = 0;
    std::shared_ptr<const Model::VipInfoData> _vipInfoData;
    std::vector<Engine::Ref<Engine::SceneObject>> vipInfoList;
    // The privileges table inside the scroll view.
    Engine::Ref<Engine::UITable> m_talbe;
};

// The ring of a level's gifts, placed on a circle from a start angle that depends on their number.
class VIPGiftView final : public Engine::Component {
    ZEL_COMPONENT(VIPGiftView)

public:
    static constexpr uint32_t WordTitle = 10610004;
    static constexpr float Radius = 140;
    // Gift count -> start angle in degrees.
    static inline const std::map<size_t, int32_t> _beginPointDic = {{3, 330}, {4, 405}, {5, 18}, {6, 0}};
    // The angle in degrees of gift i of n.
    static int32_t Angle(size_t i, size_t n);

    void SetInfo(const std::vector<Game::GameResData>& gifts, uint32_t level);
    size_t GiftCount() const { return giftList.size(); }

    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::SceneObject> root;
    // The hidden gift template.
    Engine::Ref<GiftTemplateView> gift;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
    std::vector<Engine::Ref<Engine::SceneObject>> giftList;
};

// One gift of the ring: its icon and the double mark.
class GiftTemplateView final : public Engine::Component {
    ZEL_COMPONENT(GiftTemplateView)

public:
    static constexpr uint32_t WordDouble = 10610017;
    void SetInfo(const Game::GameResData& data, bool isDouble);

    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<Engine::UISprite> doubleIconSprite;
    Engine::Ref<Engine::UILabel> doubleLabel;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
    UI::GameResBigView* m_icon = nullptr;
};

// A level's privileges text.
class VIPPrivilegeView : public Engine::Component {
    ZEL_COMPONENT(VIPPrivilegeView)

public:
    static constexpr uint32_t WordTitle = 10610005;
    void SetInfo(uint32_t desID, uint32_t vipLevel);

    Engine::Ref<Engine::UILabel> title, content;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// The same text panel under other names, for layouts that use them.
class VIPCopyView final : public VIPPrivilegeView {
    ZEL_COMPONENT(VIPCopyView)
};

class VIPPrivilgeView final : public VIPPrivilegeView {
    ZEL_COMPONENT(VIPPrivilgeView)
};

}  // namespace Zel::Recharge::View
