/*
 * Draws progress on the skin elements pb and pbpos and thins out a running job's updates.
 * showJobProgress draws at once when kJobInterval ms have passed or the value is at either end,
 * else keeps the latest value for the single-shot timer. showProgress stops that timer, restarts
 * the clock, forces 0 outside a conversion and clamps.
 */
#include "main/progressdisplay.h"

#include "core/mainstate.h"
#include "core/progressscale.h"
#include "main/skinbinding.h"
#include "platform/muldiv.h"
#include "settings/outputformats.h"
#include "settings/outputformattarget.h"

#include <algorithm>

namespace kdo {

ProgressDisplay::ProgressDisplay(const MainState& state, const BoundSkinElements& elements,
                                 const OutputFormatTarget& formats)
    : m_state(state)
    , m_elements(elements)
    , m_formats(formats)
{
    m_held.setSingleShot(true);
    m_held.callOnTimeout([this] { showProgress(m_heldValue); });
}

void ProgressDisplay::showJobProgress(int value)
{
    const bool due = !m_sinceDraw.isValid() || m_sinceDraw.elapsed() >= kJobInterval;
    if (due || value <= 0 || value >= kProgressFull) {
        showProgress(value);
        return;
    }
    m_heldValue = value;
    if (!m_held.isActive())
        m_held.start(int(kJobInterval - m_sinceDraw.elapsed()));
}

void ProgressDisplay::showAgain()
{
    if (!m_held.isActive())
        showProgress(m_shownValue);
}

void ProgressDisplay::showProgress(int value)
{
    m_held.stop();
    m_sinceDraw.start();
    if (!m_state.converting)
        value = 0;
    value = std::clamp(value, 0, kProgressFull);
    m_shownValue = value;

    // The bar's position carries the value drawn, for screen readers; its width shows it.
    m_elements.pb().setPosition(value);
    SkinRect bar = m_state.progressBarRect;
    bar.right = bar.left + MulDiv(value, m_fullWidth, kProgressFull);
    m_elements.pb().setRect(bar);
    m_elements.pb().redraw();

    const int percent = value * 100 / kProgressFull;
    SkinElement& pbpos = m_elements.pbpos();
    const OutputFormatInfo* format = outputFormatInfo(m_formats.selectedOutputFormat());
    if (format && format->audioOnly) {
        pbpos.setVisible(false);
        pbpos.redraw();
        return;
    }
    pbpos.setText(QString::number(percent) + QLatin1Char('%'));
    pbpos.redraw();
    // The percent is written first, then hidden while it reads 0%.
    pbpos.setVisible(percent != 0);
    pbpos.redraw();
}

} // namespace kdo
