/*
 * Draws one resource record on a reusable icon widget and handles its taps and presses.
 * GameResData stores the record, writes the texts and sprites, and ends in Refresh, which decides
 * which parts are visible and where they sit. LateUpdate repeats Refresh, so the public switches
 * and offsets can be changed directly and take effect by the next late update. Setters look up the
 * parts themselves and therefore work before Awake. Gray state, badge, red point and selection are
 * kept apart from the record.
 */
#include "ui/component/GameResBigView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

// Both hooks are per thread: installing one on a thread leaves it empty on the others.
thread_local GameResBigView::TipHandler GameResBigView::showTip;
thread_local std::function<int32_t(const Game::GameResData&)> GameResBigView::ghostNeedOf;

void GameResBigView::Awake() {
    BindParts();
    RegisterMessage("OnClick", [this](const Engine::MessageArg&) { OnClick(); });
}

// Also from the setters: a view filled under a hidden parent has not woken yet.
void GameResBigView::BindParts() {
    if (!gameObject())
        return;
    Engine::UIBinder parts(gameObject());
    // Only empty references are searched for, so parts found earlier stay, and a missing optional
    // part is simply tried again on the next call.
    if (!icon)
        icon = parts.TryGet<Engine::UISprite>("icon");
    if (!frame)
        frame = parts.TryGet<Engine::UISprite>("frame");
    if (!nameLabel)
        nameLabel = parts.TryGet<Engine::UILabel>("name");
    if (!count)
        count = parts.TryGet<Engine::UILabel>("count");
    if (!redPoint)
        redPoint = gameObject()->Find("redPoint");
    if (!ownResCount)
        ownResCount = parts.TryGet<Engine::UILabel>("ownResCount");
    if (!awakeLevel)
        awakeLevel = parts.TryGet<Engine::UILabel>("awakeLevel");
    if (!discount)
        discount = gameObject()->Find("discount");
    if (!labelDiscount)
        labelDiscount = parts.TryGet<Engine::UILabel>("discount/label");
    if (!starLabel)
        starLabel = parts.TryGet<Engine::UILabel>("star");
    if (!formationMark)
        formationMark = gameObject()->Find("formationMark");
    if (!needLabel)
        needLabel = parts.TryGet<Engine::UILabel>("need");
    if (!selectFrame)
        selectFrame = gameObject()->Find("selectFrame");
}

void GameResBigView::SetRecycleResData(const Game::RecycleResData& res) {
    // Binding resets the guid to 0, so the piece's guid has to be stored afterwards.
    GameResData(static_cast<const Game::GameResData&>(res));
    m_guid = res.guid;
}

void GameResBigView::EquipNewAwakeLevel(uint32_t level) {
    BindParts();
    // Binding another record does not reset this level, so a reused widget keeps it until the
    // caller passes a new one; 0 hides the part.
    m_awakeLevel = level;
    if (awakeLevel)
        awakeLevel->text(level > 0 ? std::to_string(level) : std::string());
    Refresh();
}

void GameResBigView::GameResData(const Game::GameResData& res) {
    BindParts();
    m_res = res;
    m_guid = 0;
    m_plain = false;
    // This is a snapshot: isEnough, CheckNeedResLimit and the texts keep this amount until the
    // next bind, even if the player's holdings change.
    m_owned = GameResUtil::GetGameResCount(res);
    isEnough = m_owned >= res.count;
    if (icon) {
        if (UIMgr* ui = UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(GameResUtil::GetGameResAtlas(res, true)))
                icon->atlas(atlas);
        icon->spriteName(GameResUtil::GetGameResIcon(res, true));
    }
    if (frame)
        frame->spriteName(GameResUtil::GetFrameByQuality(GameResUtil::GetGameResQuality(res)));
    if (nameLabel)
        nameLabel->text(GameResUtil::GetGameResName(res));
    if (ownResCount)
        ownResCount->text(UIUtil::ParseResCount(m_owned));
    // The text is composed only here, so IsShowOwnAndCount must be set before binding; Refresh
    // changes the label's visibility, size and place but not its wording.
    if (count)
        count->text(IsShowOwnAndCount
                        ? UIUtil::ParseResCount(m_owned) + "/" + UIUtil::ParseResCount(res.count)
                        : UIUtil::ParseResCount(res.count));
    // Cleared first so that a reused widget does not carry over the previous item's text. Results
    // other than 1 and 2 leave it empty, which hides the part.
    m_needText.clear();
    if (ghostNeedOf && res.eGameResType == Game::EGameResType::ITEM) {
        const int32_t need = ghostNeedOf(res);
        if (need == 1)
            m_needText = GameBase::Language::Language::GetLanguageById(WordNeed);
        else if (need == 2)
            m_needText = GameBase::Language::Language::GetLanguageById(WordBadlyNeed);
    }
    if (needLabel)
        needLabel->text(m_needText);
    // Binding a real record also lifts a gray set by the caller, so a caller that wants it gray
    // must call SetGray after binding.
    if (res.eGameResType == Game::EGameResType::Null)
        SetGray();
    else if (m_gray)
        SetNormal();
    Refresh();
}

namespace {
// Moves the part by a changed offset only, so a caller that places the part itself keeps its place.
void MoveBy(Engine::SceneObject* part, float offset, float& applied) {
    if (offset == applied)
        return;
    Engine::Vector3 p = part->localPosition();
    // Only the difference is added. With a layout y of -60, an offset of -10 gives -70; changing
    // it to -4 then gives -70 - 4 + 10 = -64, which is the layout place plus the new offset.
    part->localPosition({p.x, p.y + offset - applied, p.z});
    applied = offset;
}
}  // namespace

void GameResBigView::Refresh() {
    // An empty record and a plain picture from SetResInfo both count as unbound, which hides the
    // parts describing a resource; the red point, badge and selection frame do not depend on it.
    const bool bound = m_res.eGameResType != Game::EGameResType::Null && !m_plain;
    // Writes the active state only when it differs, as this runs every late update.
    auto show = [](Engine::SceneObject* o, bool on) {
        if (o && o->activeSelf() != on)
            o->SetActive(on);
    };
    if (nameLabel) {
        show(nameLabel->gameObject(), bound && isShowName && !IsShowOwnAndCount && !IsShowOwnResCount);
        MoveBy(nameLabel->gameObject(), nameYOffset, m_nameOffsetApplied);
        ApplyNameSize();
    }
    if (count) {
        show(count->gameObject(), bound && (isShowCount || IsShowOwnAndCount) && !IsShowOwnResCount);
        // The layout's font size is remembered before the first change, with 0 meaning not read
        // yet; it is what the label returns to when IsShowOwnAndCount goes off.
        if (m_countLayoutSize == 0)
            m_countLayoutSize = count->fontSize();
        const int32_t size = IsShowOwnAndCount && ownAndCountSize > 0 ? ownAndCountSize : m_countLayoutSize;
        if (count->fontSize() != size)
            count->fontSize(size);
        MoveBy(count->gameObject(), IsShowOwnAndCount ? ownAndCountYOffset : 0, m_ownAndCountOffsetApplied);
    }
    if (awakeLevel)
        show(awakeLevel->gameObject(), bound && m_awakeLevel > 0);
    if (ownResCount) {
        show(ownResCount->gameObject(), bound && IsShowOwnResCount);
        MoveBy(ownResCount->gameObject(), ownResCountYOffset, m_ownOffsetApplied);
    }
    if (redPoint && redPoint->activeSelf() != m_redPoint)
        redPoint->SetActive(m_redPoint);
    show(discount.get(), m_discount);
    if (needLabel)
        show(needLabel->gameObject(), bound && isShowNeed && !m_needText.empty());
    show(selectFrame.get(), m_selectFrame);
    const bool hero = bound && m_res.eGameResType == Game::EGameResType::HERO;
    if (starLabel) {
        const uint32_t star = heroRes.StarLevel();
        const std::string text = star > 0 ? std::to_string(star) : std::string();
        if (starLabel->text() != text)
            starLabel->text(text);
        // The star needs a hero record as well as a level, so figures left in heroRes from an
        // earlier hero do not show on an item.
        show(starLabel->gameObject(), hero && heroRes.IsShowStar && star > 0);
    }
    show(formationMark.get(), bound && heroRes.IsShowFormation);
    if (auto* collider = gameObject()->GetComponent<Engine::UIBoxCollider>())
        if (collider->enabled() != isEnabledCollider)
            collider->enabled(isEnabledCollider);
}

void GameResBigView::IsShowSelectFrame(bool show) {
    BindParts();
    m_selectFrame = show;
    Refresh();
}

void GameResBigView::SetEQuality(uint32_t quality) {
    BindParts();
    if (frame)
        frame->spriteName(GameResUtil::GetFrameByQuality(quality));
}

void GameResBigView::IsShowBg(bool show) {
    // The background sprite sits on the widget's own object, so the component is switched;
    // deactivating the object would hide the whole icon.
    if (auto* bg = gameObject()->GetComponent<Engine::UISprite>())
        bg->enabled(show);
}

void GameResBigView::IsShowBorderFrame(bool show) {
    BindParts();
    if (frame && frame->gameObject()->activeSelf() != show)
        frame->gameObject()->SetActive(show);
}

void GameResBigView::SetNameLength(int width) {
    BindParts();
    if (!nameLabel || width <= 0)
        return;
    // A fixed width: longer names shrink into it.
    nameLabel->overflowMethod(Engine::UILabel::Overflow::ShrinkContent);
    nameLabel->width(width);
}

void GameResBigView::ArrangeIconAndCountInHorizon() {
    BindParts();
    isShowName = false;
    if (count) {
        const float half = (icon && icon->width() > 0 ? static_cast<float>(icon->width()) : ICON_SIZE) / 2;
        count->rawPivot(Engine::UIPivot::Left);
        const Engine::Vector3 p = count->gameObject()->localPosition();
        // Refresh later adds the offset minus the applied part, so y starts at the applied part to
        // make the layout height 0, level with the icon's centre. An icon 100 wide puts the count
        // at x = 50 + 8 = 58.
        count->gameObject()->localPosition({half + COUNT_GAP, m_ownAndCountOffsetApplied, p.z});
    }
    Refresh();
}

void GameResBigView::SetDragScrollView(Engine::UIScrollView* scrollView) {
    auto* drag = gameObject()->GetComponent<Engine::UIDragScrollView>();
    if (!drag)
        drag = gameObject()->AddComponent<Engine::UIDragScrollView>();
    drag->scrollView = Engine::Ref<Engine::UIScrollView>(scrollView);
    drag->enabled(true);
}

void GameResBigView::IsShowDragScrollView(bool on) {
    auto* drag = gameObject()->GetComponent<Engine::UIDragScrollView>();
    // Switching off never adds the component; there is nothing to disable if it was not there.
    if (on && !drag)
        drag = gameObject()->AddComponent<Engine::UIDragScrollView>();
    if (drag)
        drag->enabled(on);
}

void GameResBigView::Scale(float pixels) {
    BindParts();
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(pixels > 0))
        return;
    m_pixels = pixels;
    const float size = icon && icon->width() > 0 ? static_cast<float>(icon->width()) : ICON_SIZE;
    // An icon 100 wide fitted to 60 pixels gets a scale of 0.6.
    const float k = pixels / size;
    gameObject()->localScale({k, k, 1});
    ApplyNameSize();
}

void GameResBigView::NameBelow(float units) {
    BindParts();
    if (!nameLabel)
        return;
    // Taking out the applied offset gives the layout's own y. If that is -60 and units is 70,
    // nameYOffset becomes -10, and the next Refresh moves the name to -70.
    const float layoutY = nameLabel->gameObject()->localPosition().y - m_nameOffsetApplied;
    nameYOffset = -units - layoutY;
}

void GameResBigView::ApplyNameSize() {
    if (!nameLabel)
        return;
    if (nameSize > 0 && nameLabel->fontSize() != nameSize)
        nameLabel->fontSize(nameSize);
    if (isNameScaled)
        return;
    const float k = gameObject()->localScale().x;
    // The parent's scale multiplies the name's, so the inverse cancels it: at 0.5 the name gets 2,
    // and 0.5 * 2 = 1. A scale of zero or less falls back to 1 to avoid dividing by zero.
    const float inverse = k > 0 ? 1.0f / k : 1.0f;
    nameLabel->gameObject()->localScale({inverse, inverse, 1});
}

void GameResBigView::ShowDiscount(int show) {
    BindParts();
    m_discount = show != 0;
    Refresh();
}

void GameResBigView::IsShowRedPoint(bool show) {
    m_redPoint = show;
    Refresh();
}

void GameResBigView::SetGray() {
    m_gray = true;
    // Inactive children are included, so a part shown later already has the right colour.
    for (Engine::UISprite* sprite : gameObject()->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(UIUtil::GrayColor);
}

void GameResBigView::SetNormal() {
    m_gray = false;
    for (Engine::UISprite* sprite : gameObject()->GetComponentsInChildren<Engine::UISprite>(true))
        sprite->color(UIUtil::NormalColor);
}

void GameResBigView::SetResInfo(uint32_t quality, const std::string& atlas, const std::string& sprite) {
    BindParts();
    // The emptied record also keeps OnPress from opening tips for a picture that stands for no
    // resource.
    m_res = {};
    m_plain = true;
    if (frame)
        frame->spriteName(GameResUtil::GetFrameByQuality(quality));
    if (icon) {
        if (UIMgr* ui = UIMgr::Instance())
            if (auto a = ui->GetAtlas(atlas))
                icon->atlas(a);
        icon->spriteName(sprite);
    }
    if (m_gray)
        SetNormal();
    Refresh();
}

bool GameResBigView::CheckNeedRes() const {
    // Reads the holdings afresh, unlike CheckNeedResLimit, which compares the amount stored at
    // binding.
    if (GameResUtil::GetGameResCount(m_res) >= m_res.count)
        return true;
    UIUtil::ShowResTips(m_res, Game::ResTipsType::Lack);
    return false;
}

void GameResBigView::OnPress(bool pressed) {
    if (IsShowPressHandler) {
        // Runs a copy, so the handler may replace or clear the member while it is running. This
        // happens before the tips check and does not depend on isShowTip.
        auto action = pressed ? onPressAction1 : onReleaseAction1;
        if (action)
            action(this);
    }
    if (!isShowTip || m_res.eGameResType == Game::EGameResType::Null)
        return;
    if (!pressed) {
        if (UIMgr* ui = UIMgr::Instance())
            ui->Close(TIPS_VIEW);
        return;
    }
    if (showTip) {
        TipHandler handler = showTip;
        handler(this);
    } else {
        GameBase::MDebug::LogWarning("GameResBigView: no tips view for " + m_res.ToString());
    }
}

void GameResBigView::OnClick() {
    if (onClickAction) {
        // The copy stays valid if the action reassigns onClickAction during the call.
        std::function<void()> action = onClickAction;
        action();
    }
    if (onClickAction1) {
        std::function<void(GameResBigView*)> action = onClickAction1;
        action(this);
        // A widget handler takes the tap over, so the resource tips below open only when
        // onClickAction1 is empty.
        return;
    }
    if (isShowResDrop)
        UIUtil::ShowResTips(m_res, Game::ResTipsType::Normal);
}

}  // namespace Zel::UI
