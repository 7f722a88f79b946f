#pragma once

#include "config/Descriptor.h"
#include "display/Stage.h"
#include "media/MediaPlayback.h"
#include "net/JsonLoader.h"
#include "shell/LoadOverlay.h"
#include "shell/ScreenNames.h"
#include "shell/ScreenTransitions.h"
#include "shell/SelDataHeap.h"
#include "shell/Theme.h"
#include "shell/TopBar.h"

class QNetworkAccessManager;

namespace tarvex {

class GenericPopUp;
class GenericScreen;
class OfflineDb;
class Runtime;

/// What a switch does about the picture from which the next transition starts.
enum class Snapshot {
    Take,
    /// Also leaves it on display until the next screen has been built.
    TakeAndHold,
    /// The picture that was taken earlier stays.
    Keep,
    KeepAndHold,
};

struct HistoryEntry {
    QString screen;
    /// Empty for a screen without steps.
    QString step;

    bool operator==(const HistoryEntry&) const = default;
};

/// The application object: it owns the shared services, holds the state that outlives a screen, starts the application
/// (Main.cpp) and switches between screens (MainNavigation.cpp). There is one at a time.
class Main : public QObject {
    Q_OBJECT

public:
    using ScreenFactory = std::function<GenericScreen*()>;
    enum class Measure { Usual, Alternate };
    enum class ZoomState { World, Continent, Country };

    /// Settings must have been reset to \a descriptor.
    Main(Descriptor descriptor, Runtime& runtime);
    ~Main() override;

    static Main& getInstance();

    // Start-up

    void registerScreen(const QString& name, ScreenFactory factory);
    /// Opens the window on the splash screen. From there the application finds its own way to the home screen.
    void start();
    /// The last stage of start-up: the asset download when one is due, else the home screen.
    void startApplication();
    void resizeStage(Measure measure);

    // Local files

    /// Merges \a changes into localAppSettings at once and rewrites the settings file, or creates it, in the
    /// background. A null value is stored as null.
    void updateSettings(const QJsonObject& changes, QObject* owner, std::function<void(bool written)> done = {});
    /// A member of the settings file. Undefined when it or the file is missing.
    QJsonValue localSetting(const QString& key) const;
    /// Writes \a changes, which hold "offlinemode", and sets offline mode so once they are written, also when \a owner
    /// has gone by then; leaving it closes the offline data base. \a done runs only while its owner lives.
    void saveOfflineMode(const QJsonObject& changes, QObject* owner, std::function<void(bool written)> done = {});
    /// Makes the settings say that there is no offline copy, and switches offline mode off once they are written.
    void forgetOfflineCopy(QObject* owner, std::function<void(bool written)> done = {});
    /// Installs the offline content texts of a language, when there are any.
    void loadLang(const QString& langCode);
    void offlineDbInit();
    void offlineDbClose();
    /// Answers a data query from the offline copy. Nothing when the data base fails.
    std::optional<QJsonObject> answerOffline(const FormFields& request);

    // Navigation

    /// Replaces the current screen or, when that has this name, takes it to another step.
    /// A switch that takes a picture of the screen first closes that once the picture is drawn.
    void switchToScreen(const QString& name, const QString& step = {}, Snapshot snapshot = Snapshot::Take);
    void showStaticCanvas();
    void removeCanvas();

    const QList<HistoryEntry>& history() const { return m_history; }
    void addHistory(const HistoryEntry& entry);
    void removeLastHistoryEntry();
    void resetHistory();
    void goBackInHistory();
    /// Drops the kept lists, and goes to the home screen through the overlay.
    void goHome(LoadOverlay::Mode mode);
    /// True between a press on Back or Home and the switch that follows it. The screen that is being left can no
    /// longer switch screens or work the overlay.
    bool isLeaving() const { return m_leaving; }

    /// Takes the kept lists out of \a screen, so that they outlive it. The next screen adds them to itself.
    void parkKeptLists(GenericScreen* screen);

    // Services

    const Descriptor descriptor;
    Runtime& runtime;
    Stage stage;
    JsonLoader jsonClient;
    MediaPlayback media;
    Theme appTheme;
    ScreenTransitions transitions;
    TopBar* const sprTopBar;
    LoadOverlay* const sprLoadScreen;

    // Shared state

    Live<GenericScreen> currentScreen;
    /// From the replay of a history entry until the end of the transition that shows it.
    bool goingBack = false;
    bool appStarted = false;
    /// The title that the top bar takes when the overlay hides.
    QString titleBarText;
    Live<GenericPopUp> messageBox;
    Live<Clip> transBkg;

    /// Nothing while no settings file has been read.
    std::optional<QJsonObject> localAppSettings;
    QString downVersion;

    SelDataHeap selData;
    QJsonObject dbData;
    QJsonObject dbListData;
    QJsonObject dbSearchData;
    QJsonObject dbMenuTypeData;
    QJsonObject dbMenuListData;
    /// Lists that are kept, as they were left, for the way back from a detail page.
    Live<Clip> primaryBevList;
    Live<Clip> searchBevList;
    Live<Clip> menuList;

    bool glassList = false;
    /// The detail pages opened since the result list or the menu types started.
    int numSelection = 0;
    ZoomState zoomState = ZoomState::World;
    bool skipWorldMap = false;

    /// The first two letters of the system language.
    QString sysLang() const;

private:
    void listenToRuntime();
    void loadSettings();
    void tidyOfflineCopy();
    void fitStage();

    void leaveScreen(std::optional<LoadOverlay::Mode> overlay, const Callback& leave);
    /// Closes the current screen, unless it has this name, and takes the screen to \a step.
    void enterScreen(const QString& name, const QString& step);
    void errorHandler(AppEvent error);
    /// No change of screens is under way, and the current screen waits for the guest.
    bool isAtRest() const;
    void handleBack();

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<OfflineDb> m_db;
    std::optional<QJsonObject> m_offlineLocStrings;
    Measure m_measure = Measure::Usual;

    QHash<QString, ScreenFactory> m_screens;
    QList<HistoryEntry> m_history;
    Live<Clip> m_staticCanvas;
    Clip* const m_parkedLists;
    bool m_leaving = false;
};

} // namespace tarvex
