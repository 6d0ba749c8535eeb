/*
 * Shows the help pages compiled into the program and finds the right one by contents, by keyword
 * or by the widget in use. LoadPages reads the pages once, at construction, into pages_ and
 * keywordPages_, which the lists are filled from. Choices then run in a chain of signals: typed
 * text filters the keywords, a keyword lists its topics, and a topic opens its page in the
 * browser. Outside the viewer, HelpKey catches F1 and passes the focused widget to its callback,
 * and HelpPageFor turns a widget into a page name with an optional anchor.
 */
#include "app/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "model/Messages.h"

// The help pages live in the program's resources, compiled into a static
// library, which must register them itself.
static void RegisterHelpPages() {
    // Qt's macro declares a function of the global namespace, so it cannot be used inside a
    // namespace; the helper therefore stands before brookpass opens.
    Q_INIT_RESOURCE(help);
}

namespace brookpass {

namespace {

// The browser takes a URL with the qrc scheme, while ReadPage opens the same resources as files
// under ":/help/".
constexpr const char* HelpRoot = "qrc:/help/";
constexpr const char* ContentsPage = "index.html";
constexpr int HelpWidth = 940;   // pixels
constexpr int HelpHeight = 600;  // pixels
constexpr int ListWidth = 300;   // pixels
// The order here is the order of the contents list. The contents page must stay first, because
// ShowContents selects row 0 for it.
const char* PageFiles[] = {"index.html",    "start.html",       "culvert.html",   "files.html",
                           "boundary.html", "usersection.html", "results.html",   "output.html",
                           "reading.html",  "flowtypes.html",   "headwater.html", "limits.html",
                           "messages.html", "inventories.html", "sizing.html",    "crossings.html"};

// The forms and views by object name, and the page about each.
struct WindowPage {
    const char* window;
    const char* page;
};
// The names must equal the object names the windows set for themselves: the curve plot calls
// itself "PerfPlot" and so leads to reading.html. A window renamed without a change here is no
// longer recognised.
constexpr WindowPage WindowPages[] = {
    {"CulvGeometry", "culvert.html"}, {"XSPropTb", "culvert.html"}, {"BoundCon", "boundary.html"},
    {"Userdat", "usersection.html"},  {"ResTab", "results.html"},   {"ResPlot", "output.html"},
    {"RatPlot", "output.html"},       {"Summary", "reading.html"},  {"PerfPlot", "reading.html"},
    {"Size", "sizing.html"},
};

// A page that cannot be opened reads as empty text, so it ends up with a blank title and no
// keywords rather than an error.
QString ReadPage(const QString& file) {
    QFile page(":/help/" + file);
    if (!page.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(page.readAll());
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The resources must be registered before LoadPages reads them below.
    RegisterHelpPages();
    setObjectName("HelpViewer");
    setWindowTitle(msg::HelpCaption);
    resize(HelpWidth, HelpHeight);

    tabs_ = new QTabWidget;
    tabs_->setObjectName("HelpTabs");
    contents_ = new QListWidget;
    contents_->setObjectName("HelpContents");
    tabs_->addTab(contents_, msg::HelpContentsTab);

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(new QLabel(msg::HelpSearchPrompt));
    search_ = new QLineEdit;
    search_->setObjectName("HelpKeyword");
    searchLayout->addWidget(search_);
    keywords_ = new QListWidget;
    keywords_->setObjectName("HelpKeywords");
    searchLayout->addWidget(keywords_, 2);
    searchLayout->addWidget(new QLabel(msg::HelpTopicsPrompt));
    topics_ = new QListWidget;
    topics_->setObjectName("HelpTopics");
    searchLayout->addWidget(topics_, 1);
    tabs_->addTab(searchPage, msg::HelpSearchTab);

    browser_ = new QTextBrowser;
    browser_->setObjectName("HelpPage");
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({":/help"});

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setSizes({ListWidth, HelpWidth - ListWidth});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    // This needs the list widgets to exist, and it runs before the signals are connected, so
    // filling the lists opens no page.
    LoadPages();
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < pages_.size()) {
            ShowPage(pages_[row].file);
        }
    });
    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::FilterKeywords);
    connect(keywords_, &QListWidget::currentTextChanged, this, &HelpViewer::ShowKeywordTopics);
    connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row n of the topics stands for file n of the keyword, because TopicsOf walks this same
        // list in order. The row is -1 while the list is empty, which the check below turns away.
        const QStringList files = keywordPages_.value(
            keywords_->currentItem() != nullptr ? keywords_->currentItem()->text() : QString());
        if (row >= 0 && row < files.size()) {
            ShowPage(files[row]);
        }
    });
}

// Each page names its title and its keywords in its head; the keyword list
// is built from them, so a new page needs no other change.
void HelpViewer::LoadPages() {
    // The dot does not match a line break, so a title has to stand on one line of the page, and
    // the same goes for the keywords. Without a match the captured text is empty.
    static const QRegularExpression titlePattern("<title>(.*?)</title>");
    static const QRegularExpression keywordPattern("<meta name=\"keywords\" content=\"(.*?)\"");
    for (const char* file : PageFiles) {
        const QString text = ReadPage(file);
        const QString title = titlePattern.match(text).captured(1);
        pages_.append({file, title});
        contents_->addItem(title);
        // A content of "inlet; outlet" gives the two keywords "inlet" and "outlet", and the page
        // is added to the list of each.
        const QStringList words =
            keywordPattern.match(text).captured(1).split(';', Qt::SkipEmptyParts);
        for (const QString& word : words) {
            keywordPages_[word.trimmed()].append(file);
        }
    }
    FilterKeywords(QString());
}

void HelpViewer::ShowPage(const QString& page) {
    // The page may carry an anchor, as in "culvert.html#Name"; the URL takes it as its fragment,
    // which CurrentAnchor reads back.
    browser_->setSource(QUrl(HelpRoot + page));
}

QString HelpViewer::CurrentPage() const {
    return browser_->source().fileName();
}

QString HelpViewer::CurrentAnchor() const {
    return browser_->source().fragment();
}

void HelpViewer::ShowTopic(const QString& page) {
    tabs_->setCurrentIndex(0);
    // The list knows files without anchors, so "sizing.html#Name" is looked up as "sizing.html".
    const QString file = page.section('#', 0, 0);
    for (int row = 0; row < pages_.size(); ++row) {
        if (pages_[row].file == file) {
            contents_->setCurrentRow(row);
        }
    }
    // Selecting the row above opens the page without its anchor, and selects nothing new if the
    // row was already current. This later call sets the anchor and covers both cases.
    ShowPage(page);
    show();
    raise();
    activateWindow();
}

void HelpViewer::ShowContents() {
    tabs_->setCurrentIndex(0);
    contents_->setCurrentRow(0);
    // If row 0 was already current, no signal comes, though a link may have led the browser
    // elsewhere; so the page is opened explicitly.
    ShowPage(ContentsPage);
    show();
    raise();
    activateWindow();
}

void HelpViewer::ShowSearch(const QString& keyword) {
    tabs_->setCurrentIndex(1);
    search_->setText(keyword);
    // A text equal to the one already in the box sends no change signal, so the filter is run
    // directly as well.
    FilterKeywords(keyword);
    search_->setFocus();
    show();
    raise();
    activateWindow();
}

void HelpViewer::FilterKeywords(const QString& typed) {
    keywords_->clear();
    topics_->clear();
    // QMap keeps its keys sorted, which sorts upper case first; the list
    // reads better sorted without regard to case.
    QStringList words = keywordPages_.keys();
    std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& word : words) {
        // The match is on the beginning of the keyword, ignoring case and outer spaces: " in" fits
        // "Inlet". Blank text fits every keyword, which is how the full list is shown at the
        // start.
        if (word.startsWith(typed.trimmed(), Qt::CaseInsensitive)) {
            keywords_->addItem(word);
        }
    }
    // As the user types, the first keyword that fits is chosen and its
    // topics listed.
    if (!typed.trimmed().isEmpty() && keywords_->count() > 0) {
        // Through the signals this goes further than the list: ShowKeywordTopics selects the first
        // topic, and that opens its page while the user is still typing.
        keywords_->setCurrentRow(0);
    }
}

void HelpViewer::ShowKeywordTopics() {
    topics_->clear();
    // Clearing the keyword list can also lead here, with no item chosen; the topics then stay
    // empty.
    if (keywords_->currentItem() == nullptr) {
        return;
    }
    topics_->addItems(TopicsOf(keywords_->currentItem()->text()));
    topics_->setCurrentRow(0);
}

QStringList HelpViewer::MatchingKeywords() const {
    QStringList words;
    for (int row = 0; row < keywords_->count(); ++row) {
        words << keywords_->item(row)->text();
    }
    return words;
}

QStringList HelpViewer::TopicsOf(const QString& keyword) const {
    QStringList titles;
    // An unknown keyword yields an empty list here and so no titles.
    for (const QString& file : keywordPages_.value(keyword)) {
        for (const Page& page : pages_) {
            if (page.file == file) {
                titles << page.title;
            }
        }
    }
    return titles;
}

QString HelpPageFor(const QWidget* focus) {
    // The walk goes from the focused widget up through its parents, and the nearest known window
    // decides. With the focus in "AllowableHW" inside "PerfPlot" the page is reading.html, and
    // "#AllowableHW" is added if that page has an anchor of this name. A null focus skips the loop
    // and gives the contents page.
    for (const QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        for (const WindowPage& known : WindowPages) {
            if (w->objectName() == QLatin1String(known.window)) {
                // The page's entry for the box, where it has one.
                const QString box = focus->objectName();
                // The anchor is searched for as literal text, so a page must write it in exactly
                // this form for the box to be found.
                if (!box.isEmpty() && ReadPage(known.page).contains("<a name=\"" + box + "\">")) {
                    return QString(known.page) + "#" + box;
                }
                return known.page;
            }
        }
    }
    return ContentsPage;
}

namespace {

// The widget a key sent to `target` is meant for: the widget itself, or
// for a top-level window the widget that has the focus in it.
const QWidget* FocusOf(const QObject* target) {
    if (const auto* widget = qobject_cast<const QWidget*>(target)) {
        return widget;
    }
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        // The target may be the QWindow behind a top-level widget, so it is compared with each
        // widget's window handle. If none fits, the application's focus widget is used, which may
        // be null.
        if (top->windowHandle() == target) {
            return top->focusWidget() != nullptr ? top->focusWidget() : top;
        }
    }
    return QApplication::focusWidget();
}

}  // namespace

HelpKey::HelpKey(std::function<void(const QWidget*)> show, QObject* parent)
    : QObject(parent), show_(std::move(show)) {}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 with a modifier such as Shift is left to the other handlers.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            // The window system hands the key to the top-level window first,
            // which is no widget: the page is that of the focus inside it.
            show_(FocusOf(watched));
            // The key is used up here; passed on from the window to the focused widget, the same
            // press could reach the filter again and show the help twice.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brookpass
