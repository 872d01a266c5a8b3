/*
 * Runs a test scenario and Qt's event loop by turns in one thread, each on its own stack. The
 * scenario lives on a fiber: run queues an action and switches to the loop, and aboutToBlock
 * switches back once the loop has nothing left to do. So straight-line test code can go on while
 * an action is still waiting in a dialog's nested loop. runScenario sets the environment before it
 * builds the application, which reads it, and the functions at the end depend on the pointers it
 * sets.
 */
#include "support/driver/scenario.h"

#include <sanitizer/common_interface_defs.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTemporaryDir>
#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#include "platform/ui/application.h"
#include "platform/ui/qt/edge.h"
#include "support/driver/sanitizers.h"

namespace sp::test {
namespace {

namespace context = boost::context;

constexpr std::size_t stackSize = 64 << 20;
// After this many passes without rest the scenario is resumed anyway, and run answers false.
constexpr int restlessPasses = 20000;

std::function<void()> releaseScenario = [] {};

struct Stack {
    const void* bottom = nullptr;
    std::size_t size = 0;
};

// The address sanitizer must be told of every switch of stacks, or a throw makes it report sound code.
void leaveFor([[maybe_unused]] const Stack& stack, [[maybe_unused]] void** frames) {
#ifdef SPICHRZ_ADDRESS_SANITIZER
    __sanitizer_start_switch_fiber(frames, stack.bottom, stack.size);
#endif
}

void arriveFrom([[maybe_unused]] Stack& stack, [[maybe_unused]] void* frames) {
#ifdef SPICHRZ_ADDRESS_SANITIZER
    __sanitizer_finish_switch_fiber(frames, &stack.bottom, &stack.size);
#endif
}

class Runner : public QObject {
public:
    explicit Runner(std::function<void()> scenario) {
        context::protected_fixedsize_stack allocator(stackSize);
        const context::stack_context memory = allocator.allocate();
        // The allocator answers with the top of the stack, which grows downwards, so the bottom
        // lies size bytes below.
        fiberStack_ = {static_cast<char*>(memory.sp) - memory.size, memory.size};
        fiber_ = context::fiber(std::allocator_arg, context::preallocated(memory.sp, memory.size, memory), allocator,
                                [this, scenario](context::fiber&& loop) {
                                    // The first arrival on the fiber: there are no earlier frames
                                    // to restore, and the sanitizer fills in the bounds of the
                                    // main stack, which later switches need.
                                    arriveFrom(mainStack_, nullptr);
                                    loop_ = std::move(loop);
                                    scenario();
                                    // The null tells the sanitizer that this stack is left for
                                    // good.
                                    leaveFor(mainStack_, nullptr);
                                    // Returning the loop's fiber resumes aboutToBlock and leaves
                                    // fiber_ empty, which finished() looks for.
                                    return std::move(loop_);
                                });
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &Runner::aboutToBlock);
    }

    // fiber_ is empty also while the scenario runs, because resuming moves it away, so the flag
    // must be tested too.
    bool finished() const { return !fiber_ && !inScenario_; }
    bool inScenario() const { return inScenario_; }
    int waiting() const { return waiting_; }

    bool run(std::function<void()> action) {
        const auto counted = [this, action = std::move(action)] {
            // The count falls only when the action returns, so one that sits in a dialog stays
            // counted.
            ++waiting_;
            action();
            --waiting_;
        };
        // Queued, so that the action runs on the loop's stack after the switch and not on the
        // scenario's.
        QMetaObject::invokeMethod(this, counted, Qt::QueuedConnection);
        passes_ = 0;
        // Counts as an event, so at least one more full pass must go by before the program is held
        // to be at rest.
        stirred_ = true;

        void* frames = nullptr;
        leaveFor(mainStack_, &frames);
        loop_ = std::move(loop_).resume();
        arriveFrom(mainStack_, frames);
        return passes_ < restlessPasses;
    }

private:
    // Only notes that something happened; false lets the event go on to its receiver.
    bool eventFilter(QObject*, QEvent*) override {
        stirred_ = true;
        return false;
    }

    // The loop is about to block also while timers are due and the window system has news, so only a whole pass
    // without a single event shows that the program waits for the user.
    bool atRest() { return !std::exchange(stirred_, false) && qt::idle(); }

    void aboutToBlock() {
        if (finished()) return;
        // The loop is blocking although the scenario has the turn: the scenario itself called code
        // that waits.
        if (inScenario_) {
            releaseScenario();
        } else if (!qt::progressPainting() && (atRest() || ++passes_ >= restlessPasses)) {
            inScenario_ = true;
            void* frames = nullptr;
            leaveFor(fiberStack_, &frames);
            // Comes back at the scenario's next run or at its end, and then holds what is left of
            // it.
            fiber_ = std::move(fiber_).resume();
            arriveFrom(fiberStack_, frames);
            inScenario_ = false;
            if (finished()) QCoreApplication::exit();
        }
        // Keeps the loop from sleeping. Without it no further pass would come, and the rest could
        // not be noticed.
        QAbstractEventDispatcher::instance()->wakeUp();
    }

    context::fiber fiber_;
    context::fiber loop_;
    Stack fiberStack_;
    Stack mainStack_;
    bool inScenario_ = false;
    bool stirred_ = true;
    int passes_ = 0;
    int waiting_ = 0;
};

Runner* runner = nullptr;
Application* running = nullptr;

void hideOffscreenChatter(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int runScenario(int& argc, char** argv, const std::function<int()>& scenario) {
    // Declared before the application, so the folder is removed only after the application is
    // gone.
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(folder, home.path().toUtf8());
    }
    // No printer of the machine's: printing goes to a file, as on a machine without one.
    qputenv("CUPS_SERVER", home.filePath("cups.sock").toUtf8());
    QFile screens(home.filePath("screens.json"));
    if (screens.open(QIODevice::WriteOnly)) {
        screens.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.close();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
    // Makes Qt use its own event dispatcher in place of GLib's.
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(hideOffscreenChatter);

    Application application(argc, argv);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A blinking cursor would keep sending timer events and disturb the rest that the runner waits
    // for.
    QApplication::setCursorFlashTime(0);
    application.show();
    running = &application;

    // Stands if the scenario does not get as far as giving a result.
    int result = EXIT_FAILURE;
    Runner loop([&] { result = scenario(); });
    runner = &loop;
    while (!loop.finished()) application.run();
    runner = nullptr;
    return result;
}

bool runUntilIdle(std::function<void()> action) {
    return runner->run(std::move(action));
}

Application& application() {
    return *running;
}

bool inScenario() {
    return runner->inScenario();
}

void whenScenarioWaits(std::function<void()> release) {
    releaseScenario = std::move(release);
}

int waitingActions() {
    return runner->waiting();
}

}  // namespace sp::test
