/*
 * Drives a paged screen of VIP levels. Start-up draws the player's own block through VipBlock and
 * takes the level it returns as the first page; the two click handlers step from there. Each step
 * sets the level with its data row, then SetInfo rebuilds the page from that row. The gifts go to
 * VIPGiftView, which clones one GiftTemplateView per gift around a circle, and the privileges text
 * goes to a fresh clone of a hidden panel.
 */
#include "economy/recharge/RechargeVipDetailView.h"

#include <cmath>
#include <numbers>

#include "economy/recharge/VipBlock.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
constexpr uint32_t kMale = 1;
}  // namespace

void RechargeVipDetailView::InitFixedObjects() {
    core = gameObject()->Find("core");
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    const Engine::UIBinder parts(gameObject());
    vipBlock.Bind(gameObject()->Find("core/vipTop"));
    vipLevelDecade = parts.TryGet<Engine::UISprite>("core/page/vipLevelDecade");
    vipLevelUnit = parts.TryGet<Engine::UISprite>("core/page/vipLevelUnit");
    centerLabelT = gameObject()->Find("core/centerLabelT");
    gift = parts.TryGet<VIPGiftView>("core/gift");
    privilege = parts.TryGet<VIPPrivilegeView>("core/privilege");
    root = gameObject()->Find("core/scrollView/root");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    bg = parts.TryGet<Engine::UITexture>("core/bg");
    // SetInfo fills and shows a clone of this panel, so leaving the template active would put a
    // second, unfilled panel on screen.
    if (privilege)
        privilege->gameObject()->SetActive(false);
    m_talbe = parts.TryGet<Engine::UITable>("core/scrollView/root");
    RegisterMessage("ClickLastLevelHandler", [this](const Engine::MessageArg&) { ClickLastLevelHandler(); });
    RegisterMessage("ClickNextLevelHandler", [this](const Engine::MessageArg&) { ClickNextLevelHandler(); });
}

void RechargeVipDetailView::OnStartProc() {
    UI::UIUtil::SetLanguageTexture(bg.get(), "texture/main_bg_2");
    if (centerLabelT)
        for (Engine::UILabel* label : centerLabelT->GetComponentsInChildren<Engine::UILabel>(true))
            label->text(Language::GetLanguageById(WordCenter));
    vipLevel(vipBlock.UpdateVIPInfo());
    SetInfo();
}

// Level, digits and row change together here, but gifts and text follow only when SetInfo runs
// afterwards. If the highest level were 15, a request for 16 would give 15.
void RechargeVipDetailView::vipLevel(uint32_t level) {
    _vipLevel = std::min(level, Game::VipData::GetVipMaxLV());
    UI::UIUtil::SetVIPLevelSprite(_vipLevel, vipLevelDecade.get(), vipLevelUnit.get());
    _vipInfoData = Model::VipInfoData::GetVipInfoData(_vipLevel);
}

void RechargeVipDetailView::SetInfo() {
    // Old clones are detached before being destroyed, so the table laid out below counts only the
    // new one, whenever the destruction takes effect.
    for (const auto& entry : vipInfoList)
        if (Engine::SceneObject* o = entry.get()) {
            o->SetParent(nullptr);
            Engine::SceneObject::Destroy(o);
        }
    vipInfoList.clear();
    if (!_vipInfoData)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Any gender value but 1, or having no game proxy, selects womanPresent.
    const bool male = game && game->GetBaseRes(Game::EBaseResType::PlayerGender) == kMale;
    if (gift)
        gift->SetInfo(male ? _vipInfoData->manPresent : _vipInfoData->womanPresent, _vipLevel);
    if (privilege && root) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(privilege->gameObject(), root.get());
        o->SetActive(true);
        // A drag on the privileges text moves the list.
        if (!o->GetComponent<Engine::UIDragScrollView>())
            o->AddComponent<Engine::UIDragScrollView>();
        vipInfoList.emplace_back(o);
        if (auto* text = o->GetComponent<VIPPrivilegeView>())
            text->SetInfo(_vipInfoData->vipdes, _vipLevel);
        // Layout waits until the clone has its text, and the scroll reset comes last, so a new
        // page opens at its start rather than where the previous one was left.
        if (Engine::UITable* table = m_talbe.get())
            table->Reposition();
    }
    if (scrollView)
        scrollView->ResetPosition();
}

void RechargeVipDetailView::ClickLastLevelHandler() {
    // At level 0 the unsigned subtraction would wrap to 4294967295, which vipLevel would clamp to
    // the highest level, so the first page would jump to the last.
    if (_vipLevel > 0)
        vipLevel(_vipLevel - 1);
    SetInfo();
}

void RechargeVipDetailView::ClickNextLevelHandler() {
    // Needs no upper check because vipLevel clamps: at the highest level the same page is rebuilt.
    vipLevel(_vipLevel + 1);
    SetInfo();
}

// --- gift ring

int32_t VIPGiftView::Angle(size_t i, size_t n) {
    if (n == 0)
        return 0;
    // Counts missing from the table start at 0 degrees. Four gifts start at 405 with a step of 90,
    // giving 405, 495, 585 and 675, which are the directions 45, 135, 225 and 315. The step is a
    // whole number: seven gifts get 51 degrees each, leaving 54 between the last and the first.
    auto it = _beginPointDic.find(n);
    const int32_t start = it == _beginPointDic.end() ? 0 : it->second;
    return start + static_cast<int32_t>(i) * (360 / static_cast<int32_t>(n));
}

// Runs from Awake and from SetInfo, whichever comes first; the flag makes later calls return at
// once.
void VIPGiftView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    title = parts.TryGet<Engine::UILabel>("title");
    root = gameObject()->Find("root");
    gift = parts.TryGet<GiftTemplateView>("gift");
}

void VIPGiftView::SetInfo(const std::vector<Game::GameResData>& gifts, uint32_t level) {
    Bind();
    SetText(title.get(), Language::GetLanguageById(WordTitle, level));
    for (const auto& entry : giftList)
        if (Engine::SceneObject* o = entry.get()) {
            o->SetParent(nullptr);
            Engine::SceneObject::Destroy(o);
        }
    giftList.clear();
    Engine::SceneObject* templ = gift ? gift->gameObject() : nullptr;
    if (templ)
        templ->SetActive(false);
    // The old ring is already gone, so a level without gifts keeps just its title.
    if (gifts.empty() || !templ || !root)
        return;
    for (size_t i = 0; i < gifts.size(); ++i) {
        // The first of four gifts, at 405 degrees, lands at about (99, 99) from the root's centre.
        const double radians = Angle(i, gifts.size()) * std::numbers::pi / 180.0;
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(templ, root.get());
        o->SetActive(true);
        o->localPosition({static_cast<float>(Radius * std::cos(radians)),
                          static_cast<float>(Radius * std::sin(radians)), 0});
        if (auto* one = o->GetComponent<GiftTemplateView>())
            one->SetInfo(gifts[i], false);
        giftList.emplace_back(o);
    }
}

void GiftTemplateView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    iconRoot = gameObject()->Find("iconRoot");
    doubleIconSprite = parts.TryGet<Engine::UISprite>("doubleIconSprite");
    doubleLabel = parts.TryGet<Engine::UILabel>("doubleLabel");
}

void GiftTemplateView::SetInfo(const Game::GameResData& data, bool isDouble) {
    Bind();
    // The icon is made once and kept, so later calls only swap its data; if creation gives null,
    // the next call tries again.
    if (!m_icon && iconRoot)
        if ((m_icon = UI::GameResUtil::GetBaseResBigView(iconRoot.get()))) {
            m_icon->isShowName = true;
            m_icon->isShowCount = true;
            m_icon->isEnabledCollider = true;
            m_icon->isShowResDrop = true;
        }
    if (m_icon)
        m_icon->GameResData(data);
    if (doubleIconSprite)
        doubleIconSprite->gameObject()->SetActive(isDouble);
    if (doubleLabel)
        doubleLabel->gameObject()->SetActive(isDouble);
    if (isDouble)
        SetText(doubleLabel.get(), Language::GetLanguageById(WordDouble));
}

void VIPPrivilegeView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    title = parts.TryGet<Engine::UILabel>("title");
    content = parts.TryGet<Engine::UILabel>("content");
}

// desID is the id of a language text, taken from the level's row; vipLevel only fills in the
// title.
void VIPPrivilegeView::SetInfo(uint32_t desID, uint32_t vipLevel) {
    Bind();
    SetText(title.get(), Language::GetLanguageById(WordTitle, vipLevel));
    SetText(content.get(), Language::GetLanguageById(desID));
}

}  // namespace Zel::Recharge::View
