// "share this game": once a game is over the page offers a link that plays it back (the
// page's address with the session's share code in its fragment, so no server is needed),
// through the system's share sheet on a phone, else onto the clipboard, with a short word
// that it happened.
var sketchShare = (function () {
  'use strict';
  var code = '';
  var noteTimers = {};

  function element(id) { return document.getElementById(id); }

  function link() { return location.origin + location.pathname + '#replay=' + code; }

  // A short word, as text, in one of the page's notes for `ms`.
  function showNote(id, text, ms) {
    var shown = element(id);
    shown.textContent = text;
    shown.hidden = false;
    clearTimeout(noteTimers[id]);
    noteTimers[id] = setTimeout(function () { shown.hidden = true; }, ms);
  }

  // A short word at the top of the page, for `ms` (2.5 s unless told).
  function note(text, ms) { showNote('shared', text, ms || 2500); }

  // The clipboard of old, for a page the asynchronous one refuses.
  function copyBySelection(text) {
    var field = document.createElement('textarea');
    field.value = text;
    field.setAttribute('readonly', '');
    field.style.position = 'fixed';
    field.style.opacity = '0';
    document.body.appendChild(field);
    field.select();
    var copied = false;
    try { copied = document.execCommand('copy'); } catch (error) { copied = false; }
    field.remove();
    return copied;
  }

  function copy(text) {
    function fallBack() {
      if (copyBySelection(text)) { note('Link copied'); return; }
      console.warn('sketch-hoops: the clipboard refused the link: ' + text);
      note('The link could not be copied');
    }
    if (!navigator.clipboard || !navigator.clipboard.writeText) { fallBack(); return; }
    navigator.clipboard.writeText(text).then(function () { note('Link copied'); }, fallBack);
  }

  function share() {
    var text = link();
    if (navigator.share && matchMedia('(pointer: coarse)').matches) {
      navigator.share({ title: document.title, url: text }).then(function () { note('Shared'); }, function (error) {
        if (error.name !== 'AbortError') copy(text);
      });
      return;
    }
    copy(text);
  }

  function offer(shareCode) {
    code = shareCode;
    element('share').hidden = false;
  }

  function withdraw() {
    element('share').hidden = true;
  }

  // The module's script comes last in the page: the button is there by now.
  element('share').addEventListener('click', share);

  return { offer: offer, withdraw: withdraw, link: link, note: note, showNote: showNote };
})();
