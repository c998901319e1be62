#include "ui/component/GameResBigView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

void GameResBigView::Awake() {
    Engine::UIBinder parts(gameObject());
    if (!icon) icon = parts.TryGet<Engine::UISprite>("icon");
    if (!frame) frame = parts.TryGet<Engine::UISprite>("frame");
    if (!nameLabel) nameLabel = parts.TryGet<Engine::UILabel>("name");
    if (!count) count = parts.TryGet<Engine::UILabel>("count");
    if (!redPoint) redPoint = gameObject()->Find("redPoint");
    RegisterMessage("OnClick", [this](const Engine::MessageArg&) { OnClick(); });
}

void GameResBigView::GameResData(const Game::GameResData& res) {
    m_res = res;
    m_plain = false;
    m_owned = GameResUtil::GetGameResCount(res);
    isEnough = m_owned >= res.count;
    if (icon) {
        if (UIMgr* ui = UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(GameResUtil::GetGameResAtlas(res, true))) icon->atlas(atlas);
        icon->spriteName(GameResUtil::GetGameResIcon(res, true));
    }
    if (frame) frame->spriteName(GameResUtil::GetFrameByQuality(GameResUtil::GetGameResQuality(res)));
    if (nameLabel) nameLabel->text(GameResUtil::GetGameResName(res));
    if (count)
        count->text(IsShowOwnAndCount ? UIUtil::ParseResCount(m_owned) + "/" + UIUtil::ParseResCount(res.count)
                                      : UIUtil::ParseResCount(res.count));
    if (res.eGameResType == Game::EGameResType::Null)
        SetGray();
    else if (m_gray)
        SetNormal();
    Refresh();
}

void GameResBigView::Refresh() {
    const bool bound = m_res.eGameResType != Game::EGameResType::Null && !m_plain;
    if (nameLabel) {
        const bool show = bound && isShowName && !IsShowOwnAndCount;
        if (nameLabel->gameObject()->activeSelf() != show) nameLabel->gameObject()->SetActive(show);
    }
    if (count) {
        const bool show = bound && (isShowCount || IsShowOwnAndCount);
        if (count->gameObject()->activeSelf() != show) count->gameObject()->SetActive(show);
    }
    if (redPoint && redPoint->activeSelf() != m_redPoint) redPoint->SetActive(m_redPoint);
    if (auto* collider = gameObject()->GetComponent<Engine::UIBoxCollider>())
        if (collider->enabled() != isEnabledCollider) collider->enabled(isEnabledCollider);
}

void GameResBigView::Scale(float pixels) {
    if (!(pixels > 0)) return;
    m_pixels = pixels;
    const float size = icon && icon->width() > 0 ? static_cast<float>(icon->width()) : ICON_SIZE;
    const float k = pixels / size;
    gameObject()->localScale({k, k, 1});
}

void GameResBigView::IsShowRedPoint(bool show) {
    m_redPoint = show;
    Refresh();
}

void GameResBigView::SetGray() {
    m_gray = true;
    for (Engine::UISprite* sprite : gameObject()->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(UIUtil::GrayColor);
}

void GameResBigView::SetNormal() {
    m_gray = false;
    for (Engine::UISprite* sprite : gameObject()->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(UIUtil::NormalColor);
}

void GameResBigView::SetResInfo(uint32_t quality, const std::string& atlas, const std::string& sprite) {
    m_res = {};
    m_plain = true;
    if (frame) frame->spriteName(GameResUtil::GetFrameByQuality(quality));
    if (icon) {
        if (UIMgr* ui = UIMgr::Instance())
            if (auto a = ui->GetAtlas(atlas)) icon->atlas(a);
        icon->spriteName(sprite);
    }
    if (m_gray) SetNormal();
    Refresh();
}

bool GameResBigView::CheckNeedRes() const { return GameResUtil::GetGameResCount(m_res) >= m_res.count; }

void GameResBigView::OnClick() {
    if (onClickAction1) {
        std::function<void(GameResBigView*)> action = onClickAction1;
        action(this);
        return;
    }
    if (isShowResDrop)
        GameBase::MDebug::Log("GameResBigView: where-to-get tips for " + m_res.ToString() + " are not available");
}

}  // namespace Zel::UI
