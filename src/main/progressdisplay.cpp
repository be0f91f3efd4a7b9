#include "main/progressdisplay.h"

#include "main/mainstate.h"
#include "main/skinbinding.h"
#include "platform/muldiv.h"
#include "settings/outputformattarget.h"

#include <algorithm>

namespace kdo {

namespace {

constexpr int kFirstAudioFormat = 8;

} // namespace

ProgressDisplay::ProgressDisplay(const MainState& state, const BoundSkinElements& elements,
                                 const OutputFormatTarget& formats)
    : m_state(state), m_elements(elements), m_formats(formats)
{
    m_held.setSingleShot(true);
    m_held.callOnTimeout([this] { showProgress(m_heldValue); });
}

void ProgressDisplay::showJobProgress(int value)
{
    const bool due = !m_sinceDraw.isValid() || m_sinceDraw.elapsed() >= kJobInterval;
    if (due || value <= 0 || value >= 10000) {
        showProgress(value);
        return;
    }
    m_heldValue = value;
    if (!m_held.isActive())
        m_held.start(int(kJobInterval - m_sinceDraw.elapsed()));
}

void ProgressDisplay::showProgress(int value)
{
    m_held.stop();
    m_sinceDraw.start();
    if (!m_state.converting)
        value = 0;
    value = std::clamp(value, 0, 10000);

    SkinRect bar = m_state.progressBarRect;
    bar.right = bar.left + MulDiv(value, kFullBarWidth, 10000);
    m_elements.pb().setRect(bar);
    m_elements.pb().redraw();

    const int percent = std::min(value / 100, 100);
    SkinElement& pbpos = m_elements.pbpos();
    if (m_formats.selectedOutputFormat() >= kFirstAudioFormat) {
        pbpos.setVisible(false);
        pbpos.redraw();
        return;
    }
    pbpos.setText(QString::number(percent) + QLatin1Char('%'));
    pbpos.redraw();
    pbpos.setVisible(percent != 0);
    pbpos.redraw();
}

} // namespace kdo
