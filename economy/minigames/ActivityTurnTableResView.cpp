/*
 * Shows one prize slot and runs its highlight as a fade driven frame by frame. SetInfo stores the
 * fade times and prepares icon, frame and highlight; Play then starts a coroutine that raises the
 * highlight's alpha and lowers it again, unless this is the slot where the spin stops. The slot
 * recognises itself by the number in its object name, so that name decides both the frame and
 * where the highlight stays lit.
 */
#include "economy/minigames/ActivityTurnTableResView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Activity::View {

// Parsing stops at the first character that is not a digit, so "res_12b" gives 12. "res_" and a
// number too large for int32_t give -1.
int32_t ActivityTurnTableResView::IndexOfName(std::string_view name) {
    const size_t bar = name.find('_');
    if (bar == std::string_view::npos)
        return -1;
    int32_t value = -1;
    const char* first = name.data() + bar + 1;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end != first ? value : -1;
}

void ActivityTurnTableResView::Awake() {
    const Engine::UIBinder b(gameObject());
    mask = b.TryGet<Engine::UISprite>("mask");
    select = b.TryGet<Engine::UISprite>("select");
    iconRoot = gameObject()->Find("iconRoot");
    resIndex = IndexOfName(gameObject()->name());
    RegisterMessage("ClickHandler", [this](const Engine::MessageArg&) { ClickHandler(); });
    RegisterMessage("ClickRelease", [this](const Engine::MessageArg&) { ClickRelease(); });
}

void ActivityTurnTableResView::SetInfo(const Game::GameResData& resData, float upTime, float downTime,
                                       uint32_t index) {
    // Read again because the object may have been renamed since Awake.
    resIndex = IndexOfName(gameObject()->name());
    res = resData;
    if (select)
        select->gameObject()->SetActive(true);
    durationUp = upTime;
    durationDown = downTime;
    // The icon is created once and reused, so later calls only change its content.
    if (!view && iconRoot) {
        view = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
        if (view) {
            view->isShowTip = true;
            view->isEnabledCollider = true;
            view->isShowCount = true;
            view->Scale(IconSize);
        }
    }
    if (view) {
        view->GameResData(res);
        if (Engine::SceneObject* count = view->gameObject()->Find("count"))
            if (auto* label = count->GetComponent<Engine::UILabel>())
                label->text(std::to_string(res.count));
    }
    if (mask) {
        mask->gameObject()->SetActive(false);
        // Slots 0, 9 and 14 share one frame and slot 5 has another; the rest keep the frame
        // hidden.
        if (resIndex == 0 || resIndex == 9 || resIndex == 14) {
            mask->gameObject()->SetActive(true);
            mask->spriteName("huodong_kuang1");
        } else if (resIndex == 5) {
            mask->gameObject()->SetActive(true);
            mask->spriteName("huodong_kuang2");
        }
    }
    // The highlight is hidden by alpha, not by deactivating it, because the fade works on alpha
    // alone.
    if (select)
        select->alpha(resIndex >= 0 && static_cast<uint32_t>(resIndex) == index ? SelectAlpha : 0.f);
}

void ActivityTurnTableResView::Play(uint32_t selectIndex, bool isStop) {
    ++playCount;
    if (select)
        StartCoroutine(PlaySelectEffect(select, selectIndex, isStop));
}

// Eases a remaining share of time: 1 gives 0, 0.5 about 0.71, and 0 gives 1. The clamp catches the
// last frame, where the time left drops below zero.
float ActivityTurnTableResView::Sample(float factor) {
    return std::sin((1.f - std::clamp(factor, 0.f, 1.f)) * 1.5707964f);
}

Engine::Task ActivityTurnTableResView::PlaySelectEffect(Engine::Ref<Engine::UISprite> sprite,
                                                        uint32_t selectIndex, bool isStop) {
    mfactor = durationUp;
    bool fadingIn = true;
    for (;;) {
        // Tested before the division, so an up time of 0 ends the run without touching the alpha.
        if (mfactor <= 0 || !sprite)
            co_return;
        mfactor -= Engine::Time::deltaTime();
        const float t = fadingIn ? mfactor / durationUp : mfactor / durationDown;
        // With an up time of 0.5 and a 0.1 second frame, t is 0.8 and the alpha about 0.25. Fading
        // out mirrors the curve, from SelectAlpha down to 0.
        sprite->alpha(fadingIn ? SelectAlpha * Sample(t) : SelectAlpha * (1.f - Sample(t)));
        if (mfactor <= 0) {
            if (!fadingIn)
                co_return;
            // The winning slot of a stopping spin stays lit. The sign check keeps an index of -1
            // from turning into a huge unsigned number.
            if (resIndex >= 0 && static_cast<uint32_t>(resIndex) == selectIndex && isStop) {
                sprite->alpha(SelectAlpha);
                co_return;
            }
            fadingIn = false;
            mfactor = durationDown;
        }
        co_await Engine::NextFrame();
    }
}

void ActivityTurnTableResView::ClickHandler() {
    if (onClickAction)
        onClickAction();
}

void ActivityTurnTableResView::ClickRelease() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UI::GameResBigView::TIPS_VIEW);
}

}  // namespace Zel::Activity::View
