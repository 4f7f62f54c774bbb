// The game's accessibility on the page: a polite live region that reads out what the game says
// (each screen's name, each word found, the clock, hints, results), and a mirror of the game's
// accessibility tree as DOM elements laid over the canvas where the game draws them: buttons and
// switches with their names, texts, the letter grid as role="grid" with a cell per letter. A
// screen reader finds and presses them; pressing one presses the game's own button (through
// Module._vt_page_access_activate), and focusing one moves the game's focus ring to it. The game
// sends a new tree whenever a screen changes, turns or relays out (web/glue/library.js).
(function () {
  'use strict';

  var live = document.getElementById('live');
  var mirror = document.getElementById('mirror');
  // Announcements kept in the region; older ones are removed (a reader has said them).
  var keptLines = 6;
  // Mirrored elements by the game's entry id, with the last state each was given.
  var elements = new Map();
  var focusing = false;

  function game() {
    return window.Module || {};
  }

  function announce(text) {
    if (!live || !text) return;
    // Each line a child of its own: a reader says every addition, even a repeated text.
    var line = document.createElement('p');
    line.textContent = text;
    live.appendChild(line);
    while (live.childNodes.length > keptLines) live.removeChild(live.firstChild);
  }

  function tagFor(role) {
    if (role === 'button' || role === 'switch') return 'button';
    if (role === 'text') return 'p';
    return 'div';
  }

  function make(node) {
    var element = document.createElement(tagFor(node.role));
    element.dataset.vtId = String(node.id);
    element.dataset.vtRole = node.role;
    if (node.role === 'button' || node.role === 'switch') {
      element.type = 'button';
      if (node.role === 'switch') element.setAttribute('role', 'switch');
    } else if (node.role === 'screen') {
      element.setAttribute('role', 'region');
    } else if (node.role === 'dialog') {
      element.setAttribute('role', 'dialog');
      element.setAttribute('aria-modal', 'true');
    } else if (node.role === 'grid') {
      element.setAttribute('role', 'grid');
    } else if (node.role === 'gridcell') {
      element.setAttribute('role', 'gridcell');
      element.tabIndex = -1;
    }
    if (node.role === 'button' || node.role === 'switch' || node.role === 'gridcell') {
      element.addEventListener('click', function (event) {
        event.preventDefault();
        var activate = game()._vt_page_access_activate;
        if (activate) activate(node.id);
      });
      element.addEventListener('focus', function () {
        var focus = game()._vt_page_access_focus;
        if (!focusing && focus) focus(node.id);
      });
    }
    return { element: element, rows: new Map(), state: '' };
  }

  // The row a grid cell goes in, made on first use.
  function rowOf(gridEntry, row) {
    var rowElement = gridEntry.rows.get(row);
    if (!rowElement) {
      rowElement = document.createElement('div');
      rowElement.setAttribute('role', 'row');
      rowElement.className = 'vt-layer';
      rowElement.dataset.vtRow = String(row);
      gridEntry.rows.set(row, rowElement);
    }
    return rowElement;
  }

  function place(element, node, scale) {
    var rect = node.rect;
    if (node.role === 'screen' || node.role === 'dialog' || node.role === 'grid') {
      element.className = 'vt-layer';
      return;
    }
    element.className = node.role === 'text' ? 'vt-text' : 'vt-target';
    element.style.left = (rect[0] * scale.x).toFixed(1) + 'px';
    element.style.top = (rect[1] * scale.y).toFixed(1) + 'px';
    element.style.width = (rect[2] * scale.x).toFixed(1) + 'px';
    element.style.height = (rect[3] * scale.y).toFixed(1) + 'px';
  }

  function describe(element, node) {
    if (node.role === 'text') {
      if (element.textContent !== node.name) element.textContent = node.name;
    } else if (node.name) {
      element.setAttribute('aria-label', node.name);
    } else {
      element.removeAttribute('aria-label');
    }
    if (node.role === 'switch') element.setAttribute('aria-checked', node.checked ? 'true' : 'false');
    if (node.role === 'gridcell') {
      element.setAttribute('aria-selected', node.selected ? 'true' : 'false');
      element.setAttribute('aria-rowindex', String(node.row + 1));
      element.setAttribute('aria-colindex', String(node.column + 1));
    }
  }

  function publish(json) {
    if (!mirror) return;
    var tree = JSON.parse(json);
    var canvas = document.getElementById('canvas');
    var box = canvas ? canvas.getBoundingClientRect() : { width: tree.frame[0], height: tree.frame[1] };
    var scale = {
      x: tree.frame[0] > 0 ? box.width / tree.frame[0] : 1,
      y: tree.frame[1] > 0 ? box.height / tree.frame[1] : 1,
    };
    var seen = new Set();
    var order = [];
    tree.nodes.forEach(function (node) {
      var entry = elements.get(node.id);
      if (!entry || entry.element.dataset.vtRole !== node.role) {
        if (entry) entry.element.remove();
        entry = make(node);
        elements.set(node.id, entry);
      }
      seen.add(node.id);
      var state = JSON.stringify(node);
      if (entry.state !== state) {
        place(entry.element, node, scale);
        describe(entry.element, node);
        entry.state = state;
      }
      order.push({ node: node, entry: entry });
    });
    elements.forEach(function (entry, id) {
      if (!seen.has(id)) {
        entry.element.remove();
        elements.delete(id);
      }
    });
    // Each element under its screen, dialog or grid (a cell under its grid's row), in the
    // tree's order, which is the game's drawing order.
    order.forEach(function (item) {
      var parent = item.node.parent !== null ? elements.get(item.node.parent) : null;
      var holder = parent ? parent.element : mirror;
      if (item.node.role === 'gridcell' && parent) {
        holder = rowOf(parent, item.node.row);
        if (holder.parentNode !== parent.element) parent.element.appendChild(holder);
      }
      if (item.entry.element.parentNode !== holder || holder.lastChild !== item.entry.element) {
        holder.appendChild(item.entry.element);
      }
    });
    var focused = tree.focus !== null ? elements.get(tree.focus) : null;
    if (focused && document.activeElement !== focused.element && focused.element.focus) {
      focusing = true;
      focused.element.focus({ preventScroll: true });
      focusing = false;
    }
  }

  window.vtAccess = { publish: publish, announce: announce };
})();
