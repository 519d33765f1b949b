#include "PrintService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "core/platform/PasswordQuestion.h"
#include "core/platform/ScreenCursor.h"

struct PrintService::Question {
  QString key;  // "" = never joined
  std::function<std::any()> work;
  // Guarded by State::mutex.
  bool answered = false;
  std::any answer;
  std::vector<std::function<void()>> whenAnswered;  // run by the worker, under no lock
};

struct PrintService::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Question>> queue;
  std::shared_ptr<Question> asking;
  std::thread::id worker;
  bool started = false;
};

namespace {

bool OnApplicationThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

PrintService::PrintService() : state_(std::make_shared<State>()) {}

PrintService& PrintService::instance() {
  // Never destroyed: the worker may still wait on a silent service when the
  // program ends, and nothing waits for it then.
  static auto* service = new PrintService;
  return *service;
}

bool PrintService::onWorker() const {
  const std::lock_guard lock(state_->mutex);
  return state_->started && std::this_thread::get_id() == state_->worker;
}

bool PrintService::asking(const QString& key) const {
  const std::lock_guard lock(state_->mutex);
  if (state_->asking && state_->asking->key == key) return true;
  return std::any_of(state_->queue.cbegin(), state_->queue.cend(),
                     [&](const std::shared_ptr<Question>& waiting) { return waiting->key == key; });
}

std::shared_ptr<PrintService::Question> PrintService::enqueue(const QString& key, std::function<std::any()> work) {
  const std::lock_guard lock(state_->mutex);
  if (!key.isEmpty()) {
    if (state_->asking && state_->asking->key == key) return state_->asking;
    for (const std::shared_ptr<Question>& waiting : state_->queue)
      if (waiting->key == key) return waiting;
  }
  auto question = std::make_shared<Question>();
  question->key = key;
  question->work = std::move(work);
  state_->queue.push_back(question);
  if (!state_->started) {
    state_->started = true;
    // A QThread, kept for the run: Qt's per-thread data (the printing
    // module's Qt calls run here) then belongs to an object that stays.
    QThread* worker = QThread::create([state = state_] {
      for (;;) {
        std::shared_ptr<Question> next;
        {
          std::unique_lock lock(state->mutex);
          state->changed.wait(lock, [&] { return !state->queue.empty(); });
          next = state->queue.front();
          state->queue.pop_front();
          state->asking = next;
        }
        // A question is one attempt: a service that wants a password is
        // asked once for it, however many requests it makes.
        platform::BeginPasswordCancelHold();
        next->answer = next->work();
        platform::EndPasswordCancelHold();
        std::vector<std::function<void()>> tell;
        {
          const std::lock_guard lock(state->mutex);
          next->answered = true;
          next->work = nullptr;
          state->asking.reset();
          tell.swap(next->whenAnswered);
        }
        state->changed.notify_all();
        for (const std::function<void()>& told : tell) told();
      }
    });
    worker->setObjectName(QStringLiteral("print service"));
    auto started = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> id = started->get_future();
    QObject::connect(worker, &QThread::started, [started] { started->set_value(std::this_thread::get_id()); });
    worker->start();
    state_->worker = id.get();
  }
  state_->changed.notify_all();
  return question;
}

std::any PrintService::askErased(const QString& key, std::function<std::any()> work) {
  if (onWorker()) return work();
  const std::shared_ptr<Question> question = enqueue(key, std::move(work));
  if (!OnApplicationThread()) {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return question->answered; });
    return question->answer;
  }
  // The loop lives on this stack: the worker reaches it through a guarded
  // pointer, cleared before the loop goes.
  struct Waiting {
    std::mutex mutex;
    QEventLoop* loop = nullptr;
  };
  auto waiting = std::make_shared<Waiting>();
  QEventLoop loop;
  {
    const std::lock_guard lock(state_->mutex);
    if (question->answered) return question->answer;
    waiting->loop = &loop;
    question->whenAnswered.push_back([waiting] {
      const std::lock_guard lock(waiting->mutex);
      if (waiting->loop) QMetaObject::invokeMethod(waiting->loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
  }
  // The window goes on taking input meanwhile, as between a job's pages:
  // the window whose command asks is disabled for a job, and what could
  // start printing or printer setup again refuses while a print runs. The
  // pointer says the program is working, unless a job shows it already.
  const bool pointerSet = !platform::HourglassShown();
  if (pointerSet) platform::SetHourglassCursor();
  ++windowWaits_;
  loop.exec();
  --windowWaits_;
  {
    // A loop ended from outside (the program asked to end) takes no more
    // events; the answer is still waited for, as the service's own limit
    // bounds it.
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return question->answered; });
  }
  if (pointerSet) platform::SetDefaultCursor();
  {
    const std::lock_guard lock(waiting->mutex);
    waiting->loop = nullptr;
  }
  const std::lock_guard lock(state_->mutex);
  return question->answer;
}

void PrintService::run(const std::function<void()>& work) {
  askErased(QString(), [&work] {
    work();
    return std::any();
  });
}

void PrintService::postErased(const QString& key, std::function<std::any()> work, QObject* receiver,
                              std::function<void(const std::any&)> done) {
  const std::shared_ptr<Question> question = enqueue(key, std::move(work));
  // Handed over on the window's thread, where the receiver lives and is
  // checked: a receiver gone before the answer hears nothing.
  auto hand = [question, target = QPointer<QObject>(receiver), done = std::move(done)] {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app,
          [question, target, done] {
            if (target) done(question->answer);
          },
          Qt::QueuedConnection);
  };
  std::unique_lock lock(state_->mutex);
  if (!question->answered) {
    question->whenAnswered.push_back(std::move(hand));
    return;
  }
  lock.unlock();
  hand();
}

void PrintService::after(int pauseMs, QObject* receiver, std::function<void()> then) {
  QTimer::singleShot(pauseMs, receiver, std::move(then));
}
