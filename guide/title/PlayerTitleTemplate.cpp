#include "guide/title/PlayerTitleTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "guide/title/PlayerTitleController.h"
#include "guide/title/PlayerTitleData.h"
#include "guide/title/PlayerTitleProxy.h"
#include "guide/title/PlayerTitleView.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::PlayerTitle::View {

using GameBase::Language::Language;
using Model::PlayerTitleData;
using Model::PlayerTitleProxy;

namespace {
using UI::ViewParts::Show;
void Text(const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}
void On(const Engine::Ref<Engine::UILabel>& label, bool on) {
    if (label)
        label->gameObject()->SetActive(on);
}
}  // namespace

void PlayerTitleTemplate::Awake() {
    Bind();
    // The buttons are the window's: each hands it this row's title.
    auto forward = [this](void (PlayerTitleView::*click)(uint32_t)) {
        return [this, click](const Engine::MessageArg&) {
            if (PlayerTitleView* view = gameObject()->GetComponentInParent<PlayerTitleView>())
                (view->*click)(mId);
        };
    };
    RegisterMessage("ClickWearTitle", forward(&PlayerTitleView::ClickWearTitle));
    RegisterMessage("ClickTakeOffTitle", forward(&PlayerTitleView::ClickTakeOffTitle));
    RegisterMessage("ClickActive", forward(&PlayerTitleView::ClickActive));
    RegisterMessage("ClickGoGet", forward(&PlayerTitleView::ClickGoGet));
}

void PlayerTitleTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    sprWearingTitle = parts.TryGet<Engine::UISprite>("sprWearingTitle");
    lbWearingTitle = parts.TryGet<Engine::UILabel>("sprWearingTitle/lbWearingTitle");
    lbRequirement = parts.TryGet<Engine::UILabel>("lbRequirement");
    lbPropWord = parts.TryGet<Engine::UILabel>("lbPropWord");
    lbProps = parts.TryGet<Engine::UILabel>("lbProps");
    goGetBtn = gameObject()->Find("goGetBtn");
    goWearBtn = gameObject()->Find("goWearBtn");
    goTakeOffBtn = gameObject()->Find("goTakeOffBtn");
    goActiveBtn = gameObject()->Find("goActiveBtn");
    lbGoGetBtn = parts.TryGet<Engine::UILabel>("goGetBtn/Label");
    lbWearBtn = parts.TryGet<Engine::UILabel>("goWearBtn/Label");
    lbTakeOffBtn = parts.TryGet<Engine::UILabel>("goTakeOffBtn/Label");
    lbActive = parts.TryGet<Engine::UILabel>("goActiveBtn/Label");
    lbNotAvailable = parts.TryGet<Engine::UILabel>("lbNotAvailable");
    lbNew = parts.TryGet<Engine::UILabel>("lbNew");
}

void PlayerTitleTemplate::SetData(uint32_t titleId) {
    Bind();
    mId = titleId;
    Text(lbPropWord, WordProp);
    Text(lbWearBtn, WordWear);
    Text(lbTakeOffBtn, WordTakeOff);
    Text(lbGoGetBtn, WordGoGet);
    Text(lbNotAvailable, WordNotAvailable);
    Text(lbActive, WordActive);
    Text(lbNew, WordNew);
    RefreshData();
}

void PlayerTitleTemplate::RefreshData() {
    auto row = PlayerTitleData::GetTitleData(mId);
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    if (!row || !proxy)
        return;
    PlayerTitleProxy::DrawPlayerTitleUI(sprWearingTitle.get(), lbWearingTitle.get(), mId);
    if (lbProps)
        lbProps->text(UI::UIUtil::GetPropertyDataDescribe(&row->pdBaseValue, &row->pdBasePercent, true, false,
                                                          {}, false, true));
    if (lbRequirement)
        lbRequirement->text(proxy->GetRequirementWord(mId));
    On(lbNew, false);
    const int32_t level = row->titleQuality;
    const bool obtained = proxy->AlreadyGotTitle(mId);
    if (obtained && proxy->WearingTitleId() == mId)
        m_state = State::Worn;
    else if (obtained)
        m_state = State::Obtained;
    else if (proxy->HasMeetRequirement(mId))
        m_state = State::Ready;
    else if (proxy->CanGoGet(mId))
        m_state = State::GoGet;
    else
        m_state = State::NotAvailable;
    Text(lbPropWord, obtained ? WordOwnedProp : WordProp);
    Show(goTakeOffBtn, m_state == State::Worn);
    Show(goWearBtn, m_state == State::Obtained);
    Show(goActiveBtn, m_state == State::Ready);
    Show(goGetBtn, m_state == State::GoGet);
    On(lbNew, m_state == State::Ready);
    On(lbNotAvailable, m_state == State::NotAvailable);
    switch (m_state) {
        case State::Worn:
            mOrder = level + 30;
            break;
        case State::Obtained:
            mOrder = level + 10;
            break;
        case State::Ready:
            mOrder = level + 20;
            break;
        default:
            mOrder = level;
            break;
    }
}

}  // namespace Zel::PlayerTitle::View
