// The credits, revealed by the end of a report for one particular name, as on the desktop.

export function showCredits(engine, closed) {
  const dialog = document.getElementById('credits');
  const lines = document.getElementById('creditsLines');
  lines.replaceChildren(
    ...engine.creditsLines.map((line, n) => {
      const p = document.createElement('p');
      p.className = `c${n + 1}`;
      p.textContent = line;
      return p;
    }),
  );
  dialog.addEventListener('close', closed, { once: true });
  dialog.showModal();
  return true;
}
