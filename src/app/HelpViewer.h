// The program's help: pages built into the executable, a contents list and
// a keyword search, in a window of its own beside the main window.
#pragma once

#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace brookpass {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents page with the list of topics.
    void ShowContents();
    // Opens the keyword search with the given keyword typed in.
    void ShowSearch(const QString& keyword);
    // The page shown, as its file name ("index.html"), and the place in it
    // the help was opened at ("Textlength"), if any.
    QString CurrentPage() const;
    QString CurrentAnchor() const;
    // The keywords whose first letters match the search box, in order.
    QStringList MatchingKeywords() const;
    // The pages that carry a keyword, by their titles.
    QStringList TopicsOf(const QString& keyword) const;
    // Shows a page by its file name.
    void ShowPage(const QString& page);
    // Opens the help at a page by its file name, chosen in the contents.
    void ShowTopic(const QString& page);

  private:
    void LoadPages();
    void FilterKeywords(const QString& typed);
    void ShowKeywordTopics();

    struct Page {
        QString file;
        QString title;
    };
    QList<Page> pages_;
    QMap<QString, QStringList> keywordPages_;  // keyword -> page files
    QTabWidget* tabs_ = nullptr;
    QListWidget* contents_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListWidget* keywords_ = nullptr;
    QListWidget* topics_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

// The help page about the window that holds `focus`: the page of its form
// or view, at the box that has the focus where the page names it
// ("culvert.html#Textlength"), or the contents page.
QString HelpPageFor(const QWidget* focus);

// F1 in any window of the program, the modal dialogs too: a filter on the
// application's key presses that runs `show` with the widget the key was
// pressed in.
class HelpKey : public QObject {
    Q_OBJECT
  public:
    HelpKey(std::function<void(const QWidget*)> show, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const QWidget*)> show_;
};

}  // namespace brookpass
