/*
 * Fills an activity page from its record and splits one description into the visible text and the
 * target of the button. SetData hands the description to ShowSplitDesc, which cuts it at '|',
 * stores a function and a value in the access fields and shows or hides the button to match.
 * ClickConfim reads those fields later, so a tap acts on the last description shown. Background,
 * hero figures and button caption do not depend on the record and are set in Start.
 */
#include "economy/activity/ActivityChallangeView.h"

#include "economy/activity/ActivityPages.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;

// Empty pieces are dropped, so positions count the non-empty parts: "7:3|Hello" gives two parts,
// while "|Hello" gives one and is then shown as plain text without a target.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(by, start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty())
            parts.push_back(std::move(part));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

bool ParseUInt(const std::string& text, uint32_t& out) {
    // The ten-digit cap keeps stoull from throwing on a huge number, and the digit check refuses
    // the signs and leading spaces stoull would accept. "4294967296" passes both and is caught by
    // the range check below.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long v = std::stoull(text);
    if (v > 0xffffffffULL)
        return false;
    out = static_cast<uint32_t>(v);
    return true;
}
}  // namespace

void ActivityChallangeView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_labelGoToTip = b.TryGet<Engine::UILabel>("accessBtn/m_labelGoToTip");
    m_labelTitle = b.TryGet<Engine::UILabel>("m_labelTitle");
    m_labelTime = b.TryGet<Engine::UILabel>("m_labelTime");
    m_labelContent = b.TryGet<Engine::UILabel>("m_labelContent");
    accessBtn = gameObject()->Find("accessBtn");
    texture_bg = b.TryGet<Engine::UITexture>("texture_bg");
    texture_character = b.TryGet<Engine::UITexture>("texture_character");
    texture_left = b.TryGet<Engine::UITexture>("texture_left");
    RegisterMessage("ClickConfim", [this](const Engine::MessageArg&) { ClickConfim(); });
}

void ActivityChallangeView::Start() {
    ActivityPages::ShowTexture(texture_bg.get(), TEXTURE_BG);
    ActivityPages::ShowHeroFigure(texture_character.get(), CharacterHeroId);
    ActivityPages::ShowHeroFigure(texture_left.get(), LeftHeroId);
    if (m_labelGoToTip)
        m_labelGoToTip->text(Language::GetLanguageById(WordGoTo));
}

void ActivityChallangeView::SetData(Model::ConstClientActivityPtr data, bool /*isResetPosition*/) {
    ActivityBaseView::SetData(data, false);
    if (!data)
        return;
    if (m_labelTime)
        m_labelTime->text(data->activetime() != 0
                              ? Language::GetLanguageById(
                                    WordTimeRange, UI::TimeUtil::FormatDateToYYYYMMDD(data->begintime()),
                                    UI::TimeUtil::FormatDateToYYYYMMDD(data->endtime()))
                              : Language::GetLanguageById(
                                    WordTimeFrom, UI::TimeUtil::FormatDateToYYYYMMDD(data->begintime())));
    if (m_labelTitle)
        m_labelTitle->text(Model::ActivityText(data->name_l()));
    ShowSplitDesc(Model::ActivityText(data->desc_l()));
}

void ActivityChallangeView::ShowSplitDesc(const std::string& desc) {
    const std::vector<std::string> parts = Split(desc, '|');
    std::string shown = parts.empty() ? std::string() : parts[0];
    bool target = false;
    // Cleared before parsing, so a description without a valid target cannot keep the function of
    // the one before. ClickConfim tests this key alone; _accessValue has a meaning only while the
    // key is set.
    _accessKey = Game::FunctionType::Null;
    // "12:5|Go@now" sets key 12 and value 5 and shows "Go" and "now" on two lines. A single part
    // is shown whole with the button hidden. With two or more, the second is the text even if the
    // first is no valid target, and later parts are ignored.
    if (parts.size() >= 2) {
        shown = parts[1];
        const std::vector<std::string> pieces = Split(parts[0], ':');
        uint32_t key = 0, value = 0;
        // A target that does not read as two numbers hides the button rather than opening function 0.
        if (pieces.size() == 2 && ParseUInt(pieces[0], key) && ParseUInt(pieces[1], value)) {
            _accessKey = static_cast<Game::FunctionType>(key);
            _accessValue = value;
            target = true;
        }
    }
    if (accessBtn)
        accessBtn->SetActive(target);
    for (char& c : shown)
        if (c == '@')
            c = '\n';
    if (m_labelContent)
        m_labelContent->text(shown);
}

void ActivityChallangeView::ClickConfim() {
    if (_accessKey == Game::FunctionType::Null)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(_accessKey, _accessValue);
}

}  // namespace Zel::Activity::View
