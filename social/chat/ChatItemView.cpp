/*
 * Lays a chat text out as rows of labels and face sprites inside a bubble. Setting the text clears
 * the previous row objects, cuts the string into pieces and places them one after another at a
 * shared cursor, positionX and positionY, which AddText and AddFace advance and NewRow moves down.
 * The labels and sprites are copies of hidden templates from the layout. The bubble's height
 * follows the rows, and its collider is fitted once all pieces are placed.
 */
#include "social/chat/ChatItemView.h"

#include <algorithm>
#include <cctype>

#include "engine/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"

namespace Zel::Chat::View {

namespace {
constexpr const char* FaceAtlas = "chat";
// A text that would need more rows than this is cut there rather than looping.
constexpr int MaxRows = 500;

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

void ChatItemView::Awake() {
    Bind();
}

void ChatItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    Label = parts.TryGet<Engine::UILabel>("Label");
    m_faceTemplate = parts.TryGet<Engine::UISprite>("face");
    back = parts.TryGet<Engine::UISprite>("back");
}

thread_local std::vector<ChatItemView::LabelType> ChatItemView::list;

// Scans for '@' plus two word characters; whether such a sprite exists is decided later in
// AddFace. "hi@a1!" gives text "hi", face "@a1", text "!". The i + 2 bound keeps both lookaheads
// in range and, being an addition, cannot wrap around for short texts.
std::vector<ChatItemView::LabelType> ChatItemView::Cut(const std::string& text) {
    std::vector<LabelType> out;
    size_t start = 0;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '@' || !IsWordChar(text[i + 1]) || !IsWordChar(text[i + 2]))
            continue;
        if (i > start)
            out.push_back({text.substr(start, i - start), InfoType::Text});
        out.push_back({text.substr(i, 3), InfoType::Face});
        start = i + 3;
        // With the loop's own increment this skips the whole three-character token.
        i += 2;
    }
    if (start < text.size())
        out.push_back({text.substr(start), InfoType::Text});
    return out;
}

void ChatItemView::Tags(const std::string& text, std::vector<std::string>& open,
                        std::vector<std::string>& close) {
    open.clear();
    close.clear();
    size_t from = 0;
    while ((from = text.find('[', from)) != std::string::npos) {
        size_t end = from + 1;
        while (end < text.size() && text[end] != ']' && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        // An unclosed, blank-containing or empty bracket is no tag; the search resumes one
        // character on, so "[a [b]" still finds "[b]".
        if (end >= text.size() || text[end] != ']' || end == from + 1) {
            ++from;
            continue;
        }
        std::string tag = text.substr(from, end - from + 1);
        if (tag.find("[/") != std::string::npos || tag.find("[-") != std::string::npos)
            close.push_back(std::move(tag));
        else
            open.push_back(std::move(tag));
        from = end + 1;
    }
}

std::vector<Engine::UILabel*> ChatItemView::LabelCur() const {
    std::vector<Engine::UILabel*> out;
    for (const auto& label : labelCur)
        if (label)
            out.push_back(label.get());
    return out;
}

std::vector<Engine::UISprite*> ChatItemView::Faces() const {
    std::vector<Engine::UISprite*> out;
    for (const auto& face : m_faces)
        if (face)
            out.push_back(face.get());
    return out;
}

int32_t ChatItemView::Rows() const {
    // Derived from the bubble, not from the labels: height 72 with cellHeight 24 is 3 rows. The
    // guard avoids dividing by zero.
    return back && cellHeight > 0 ? back->height() / cellHeight : 0;
}

// Runs once, at the first text set. It takes MaxLineWidth from the bubble, replacing any value set
// earlier, and hides the templates, which is why each copy is switched on again after Instantiate.
void ChatItemView::FirstText() {
    m_started = true;
    if (Label)
        Label->text("");
    m_faceNames.clear();
    if (const UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(FaceAtlas))
            m_faceNames = atlas->GetListOfSprites();
    if (back)
        MaxLineWidth = back->width();
    if (Label)
        Label->gameObject()->SetActive(false);
    if (m_faceTemplate)
        m_faceTemplate->gameObject()->SetActive(false);
}

void ChatItemView::text(const std::string& value) {
    // The text may be set before Awake has run, so the parts are looked up here too.
    Bind();
    if (!m_started)
        FirstText();
    m_text = value;
    positionX = 10;
    positionY = 0;
    if (back)
        back->height(cellHeight);
    // The old objects are destroyed while the references still reach them; clearing the vectors
    // first would leave them on screen.
    for (auto& label : labelCur)
        if (label)
            Engine::SceneObject::DestroyImmediate(label->gameObject());
    for (auto& face : m_faces)
        if (face)
            Engine::SceneObject::DestroyImmediate(face->gameObject());
    labelCur.clear();
    m_faces.clear();
    list.clear();
    list = Cut(value);
    // The list is shared by all items on this thread, so nothing called in this loop may set
    // another item's text: that would replace the list while it is being walked.
    for (const LabelType& piece : list) {
        if (piece.type == InfoType::Face)
            AddFace(piece.info);
        else
            AddText(piece.info);
    }
    // Comes last because the bubble's final height is known only after all rows are added.
    if (back)
        if (auto* collider = back->gameObject()->GetComponent<Engine::UIBoxCollider>())
            collider->FitToWidget();
}

// Rows run downward into negative y: with a cellHeight of 24 the third row sits at -48 and the
// bubble is 72 high.
void ChatItemView::NewRow() {
    positionX = 10;
    positionY -= cellHeight;
    if (back)
        back->height(back->height() + cellHeight);
}

void ChatItemView::AddFace(const std::string& token) {
    // A token that only looks like a face, or one without a template to copy, is shown as the
    // characters typed.
    if (std::find(m_faceNames.begin(), m_faceNames.end(), token) == m_faceNames.end() || !m_faceTemplate) {
        AddText(token);
        return;
    }
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_faceTemplate->gameObject(), gameObject());
    copy->SetActive(true);
    copy->localScale(m_faceTemplate->gameObject()->localScale());
    auto* sprite = copy->GetComponent<Engine::UISprite>();
    int width = sprite->width();
    if (const UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(FaceAtlas)) {
            sprite->atlas(atlas);
            if (const auto* entry = atlas->GetSprite(token)) {
                width = entry->width;
                sprite->width(entry->width);
                sprite->height(entry->height);
            }
        }
    sprite->spriteName(token);
    sprite->rawPivot(Engine::UIPivot::Left);
    // A face cannot be split, so it moves to a new row when it does not fit: with a width limit of
    // 200, a cursor at 180 and a face 32 wide, 212 exceeds 200; it lands at x 10 and the cursor
    // goes on to 42.
    if (MaxLineWidth < positionX + width)
        NewRow();
    copy->localPosition({static_cast<float>(positionX), static_cast<float>(positionY), 0});
    positionX += width;
    m_faces.emplace_back(sprite);
}

// Places one label per pass: wraps the remaining text to the space left, keeps the first wrapped
// line and feeds the rest to the next pass. The first row may start mid-line after a face or
// another text piece.
void ChatItemView::AddText(const std::string& start) {
    if (!Label)
        return;
    std::string value = start;
    for (int row = 0; row < MaxRows; ++row) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Label->gameObject(), gameObject());
        copy->SetActive(true);
        copy->localScale({1, 1, 1});
        auto* label = copy->GetComponent<Engine::UILabel>();
        // Style values are read while laying out, so changing them through the setters shows only
        // after the text is set again.
        label->effectColor = _effectColor;
        label->effectStyle = _effectStyle;
        label->supportEncoding(_bbCode);
        // With tags on, the colour comes from the hex prefix below and the label itself stays
        // white; with tags off, the label is coloured directly.
        label->color(_bbCode ? Engine::Color::white() : textColor);
        label->rawPivot(Engine::UIPivot::Left);

        Engine::UIText::Settings settings;
        settings.fontSize = label->fontSize();
        settings.regionWidth = static_cast<float>(MaxLineWidth - positionX);
        settings.regionHeight = static_cast<float>(MaxLineHeight);
        settings.maxLines = 10000;
        settings.encoding = true;
        std::string wrapped;
        Engine::UIText::Wrap(value, settings, wrapped);
        const size_t br = wrapped.find('\n');
        const std::string first = br == std::string::npos ? wrapped : wrapped.substr(0, br);

        std::vector<std::string> open, close;
        Tags(wrapped, open, close);
        std::string carry;
        // Pairs the i-th opening tag with the i-th closing tag. "[ff0000]long\ntext[-]" opens in
        // the first row and closes in the second, so the tag is carried and the next pass starts
        // from "[ff0000]text[-]".
        for (size_t i = 0; i < open.size(); ++i)
            if (first.find(open[i]) != std::string::npos && i < close.size() &&
                first.find(close[i]) == std::string::npos)
                carry += open[i];

        const std::string prefix = _bbCode ? "[" + textColor.ToHex() + "]" : std::string();
        const std::string suffix = _bbCode ? "[-]" : std::string();
        label->text(prefix + infoColor + first + suffix);
        copy->localPosition({static_cast<float>(positionX), static_cast<float>(positionY), 0});
        // Rounds to the nearest whole unit, so a printed width of 57.6 moves the cursor by 58.
        positionX += static_cast<int32_t>(label->printedSize().x + 0.5f);
        labelCur.emplace_back(label);

        std::string rest = wrapped.substr(first.size());
        if (rest.empty())
            return;
        NewRow();
        // These breaks were computed for this row's remaining width; the next pass starts at the
        // row's left edge and wraps afresh.
        std::erase(rest, '\n');
        std::string lastTag;
        const size_t a = first.rfind("[-]"), b = first.rfind('['), c = first.rfind(']');
        // Covers a tag that is never closed, which the pairing above misses: in
        // "[ff0000]long\ntext" nothing is carried, so the last bracket of the row is repeated
        // instead. When it equals the carried tags it is dropped to avoid doubling.
        if (b != std::string::npos && a != b && c != std::string::npos && c > b) {
            lastTag = first.substr(b, c - b + 1);
            if (lastTag == carry)
                lastTag.clear();
        }
        if (rest.find("[/u]") != std::string::npos && rest.find("[u]") == std::string::npos)
            rest = "[u]" + rest;
        value = lastTag + carry + rest;
        if (rest.empty())
            return;
    }
    GameBase::MDebug::LogWarning("chat text cut after " + std::to_string(MaxRows) + " rows");
}

}  // namespace Zel::Chat::View
