/*
 * Runs a callback as a thread's body and lets a caller wait for its end while the windows stay
 * responsive.
 */
#include "services/callbacks/HwThread.h"

#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/Window.h"

HwThread::HwThread(HwCallbackPtr callback) : x_cb(std::move(callback)) {}

void HwThread::Event_Run() {
    framework::CheckNotNil(x_cb, "thread callback")->Callback({});
}

void HwThread::RunAndWait() {
    Run();
    while (GetState() != NotRunning) {
        // The count is read anew at each step, and each round starts over, so windows opened or
        // closed meanwhile are allowed for.
        for (int i = 0; i < framework::Window::WindowCount(); ++i)
            framework::Window::WindowAt(i)->Refresh(false);
        framework::Application::DoEvents(-1);
        framework::LoopYield();
    }
    Kill();
}

void HwThread::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    visitor.Field(QStringLiteral("x_cb"), x_cb.get());
}
