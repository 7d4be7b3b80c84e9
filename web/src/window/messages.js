// The desktop's message boxes as one accessible dialog: a caption, the text, OK.

const $ = (id) => document.getElementById(id);
const queue = [];

/** Shows a message; resolves when it is closed. Messages asked for meanwhile wait their turn. */
export function showMessage(caption, message) {
  return new Promise((resolve) => {
    queue.push({ caption, message, resolve });
    if (queue.length === 1) showNext();
  });
}

function showNext() {
  const next = queue[0];
  if (!next) return;
  const dialog = $('message');
  $('messageTitle').textContent = next.caption;
  // The desktop's texts break lines with "\r\n".
  $('messageText').textContent = next.message.replace(/\r\n/g, '\n');
  const opener = document.activeElement;
  dialog.addEventListener(
    'close',
    () => {
      queue.shift();
      next.resolve();
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
      showNext();
    },
    { once: true },
  );
  dialog.showModal();
}
