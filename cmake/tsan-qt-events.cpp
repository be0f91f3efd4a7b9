// Linked into every executable of the thread-sanitizer build only (KDO_SANITIZE=thread).
//
// Qt hands work between threads through its event queues, guarded by futexes and atomics inside a
// Qt library that was not built with the sanitizer, so the sanitizer sees no order between what one
// thread writes before it posts a call or emits a signal to another thread and what that thread
// reads when the call or signal arrives, and would report each handover as a race. These wrappers
// tell it about that order through one synchronisation point: every post (queued invocation,
// signal emission, posted event, thread quit) releases it and every return from a blocking one
// acquires it; every event delivery, in any thread, first releases what its thread did before (the
// slots it ran) and then acquires; a thread's end releases, and every return from QThread::wait
// acquires. This can hide a real race only between threads that both pass events, never one with
// a thread that does not.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <QThreadStorage>

extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}

namespace {

char g_handover; // the synchronisation point

// Releases what its thread did once the thread ends: Qt destroys a thread's storage after the
// thread's last deferred deletions and before QThread::wait returns.
struct ThreadEnd {
    ~ThreadEnd() { __tsan_release(&g_handover); }
};
QThreadStorage<ThreadEnd*> g_threadEnds;

bool eventArrives(void**)
{
    if (!g_threadEnds.hasLocalData())
        g_threadEnds.setLocalData(new ThreadEnd);
    __tsan_release(&g_handover);
    __tsan_acquire(&g_handover);
    return false; // the event goes on to its receiver
}

// A blocking call returns after the slot it called has run.
struct AcquireOnReturn {
    ~AcquireOnReturn() { __tsan_acquire(&g_handover); }
};

const bool g_registered = QInternal::registerCallback(QInternal::EventNotifyCallback, eventArrives);

} // namespace

#define KDO_WRAP(returns, symbol, parameters, arguments)                                                              \
    extern "C" returns __real_##symbol parameters;                                                                     \
    extern "C" returns __wrap_##symbol parameters                                                                      \
    {                                                                                                                  \
        __tsan_release(&g_handover);                                                                                   \
        const AcquireOnReturn onReturn;                                                                                \
        return __real_##symbol arguments;                                                                              \
    }

// QMetaObject::invokeMethodImpl(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)
KDO_WRAP(bool, _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv,
         (QObject * object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, void* result),
         (object, slot, type, result))
// QMetaObject::activate(QObject*, const QMetaObject*, int, void**), the form moc's signals call
KDO_WRAP(void, _ZN11QMetaObject8activateEP7QObjectPKS_iPPv,
         (QObject * sender, const QMetaObject* meta, int index, void** arguments), (sender, meta, index, arguments))
// QMetaObject::activate(QObject*, int, int, void**)
KDO_WRAP(void, _ZN11QMetaObject8activateEP7QObjectiiPPv,
         (QObject * sender, int offset, int index, void** arguments), (sender, offset, index, arguments))
// QCoreApplication::postEvent(QObject*, QEvent*, int)
KDO_WRAP(void, _ZN16QCoreApplication9postEventEP7QObjectP6QEventi,
         (QObject * receiver, QEvent* event, int priority), (receiver, event, priority))
// QThread::quit() and QThread::exit(int)
KDO_WRAP(void, _ZN7QThread4quitEv, (QThread * thread), (thread))
KDO_WRAP(void, _ZN7QThread4exitEi, (QThread * thread, int code), (thread, code))

// QThread::wait(QDeadlineTimer): what the ended thread wrote is seen after the wait.
extern "C" bool __real__ZN7QThread4waitE14QDeadlineTimer(QThread* thread, QDeadlineTimer deadline);
extern "C" bool __wrap__ZN7QThread4waitE14QDeadlineTimer(QThread* thread, QDeadlineTimer deadline)
{
    const bool ended = __real__ZN7QThread4waitE14QDeadlineTimer(thread, deadline);
    __tsan_acquire(&g_handover);
    return ended;
}
