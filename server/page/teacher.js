// The teacher's page: every figure comes from the server's API; nothing is written into the page
// as markup, only as text, so a child's name shows as typed, whatever it holds.
(function () {
  'use strict';
  var csrf = '';
  var current = { klass: null, child: null };
  var $ = function (id) { return document.getElementById(id); };
  var screens = ['sign-in', 'classes', 'class', 'child'];
  function show(name) {
    screens.forEach(function (s) { $(s).hidden = s !== name; });
    $('sign-out').hidden = name === 'sign-in';
  }
  function api(method, path, body) {
    var init = { method: method, credentials: 'same-origin', headers: {} };
    if (method !== 'GET') init.headers['X-CSRF-Token'] = csrf;
    if (body !== undefined) {
      init.headers['Content-Type'] = 'application/json';
      init.body = JSON.stringify(body);
    }
    return fetch(path, init).then(function (r) {
      return r.json().catch(function () { return {}; }).then(function (j) {
        if (!r.ok) {
          if (r.status === 401 && path !== '/api/login') show('sign-in');
          throw new Error(j.error || ('the server answered ' + r.status));
        }
        return j;
      });
    });
  }
  function cell(row, text, numeric) {
    var td = document.createElement('td');
    td.textContent = text;
    if (numeric) td.className = 'num';
    row.appendChild(td);
    return td;
  }
  function percent(x) { return Math.round(100 * x) + ' %'; }
  function failed(where) { return function (e) { $(where).textContent = e.message; }; }

  function classes() {
    $('classes-error').textContent = '';
    return api('GET', '/api/classes').then(function (list) {
      var body = $('class-rows');
      body.textContent = '';
      list.forEach(function (c) {
        var tr = document.createElement('tr');
        var name = cell(tr, '');
        var a = document.createElement('a');
        a.href = '#class-' + c.id;
        a.textContent = c.name;
        a.addEventListener('click', function (e) { e.preventDefault(); openClass(c.id); });
        name.appendChild(a);
        cell(tr, String(c.children), true);
        cell(tr, c.code || 'none: make a new one');
        cell(tr, c.code_expires || '');
        body.appendChild(tr);
      });
      show('classes');
    });
  }

  function openClass(id) {
    current.klass = id;
    $('class-error').textContent = '';
    return Promise.all([api('GET', '/api/classes/' + id), api('GET', '/api/classes')]).then(function (both) {
      var c = both[0];
      var listed = both[1].filter(function (k) { return k.id === id; })[0] || {};
      $('class-title').textContent = c.name;
      $('class-code').textContent = listed.code || '—';
      $('class-code-until').textContent = listed.code_expires ? 'until ' + listed.code_expires + ' UTC' : 'no code works now';
      $('csv').href = '/api/classes/' + id + '/csv';
      var body = $('child-rows');
      body.textContent = '';
      c.children.forEach(function (k) {
        var tr = document.createElement('tr');
        var a = document.createElement('a');
        a.href = '#child-' + k.id;
        a.textContent = k.name;
        a.addEventListener('click', function (e) { e.preventDefault(); openChild(k.id); });
        cell(tr, '').appendChild(a);
        cell(tr, k.minutes_this_week.toFixed(0), true);
        cell(tr, String(k.answers_this_week), true);
        cell(tr, Object.keys(k.accuracy).map(function (op) { return op + ' ' + percent(k.accuracy[op]); }).join(', ') || '—');
        cell(tr, String(k.streak), true);
        cell(tr, String(k.stars), true);
        body.appendChild(tr);
      });
      if (!c.children.length) {
        var tr = document.createElement('tr');
        cell(tr, 'No child has joined yet.').colSpan = 6;
        body.appendChild(tr);
      }
      show('class');
    });
  }

  function openChild(id) {
    current.child = id;
    $('child-error').textContent = '';
    return api('GET', '/api/classes/' + current.klass + '/children/' + id).then(function (k) {
      $('child-title').textContent = k.name + ' · ' + k.streak + ' days in a row · ' + k.stars + ' stars';
      var body = $('op-rows');
      body.textContent = '';
      var ops = Object.keys(Object.assign({}, k.last_30_days, k.last_7_days));
      ops.forEach(function (op) {
        var w = k.last_7_days[op] || { answers: 0, accuracy: 0, median_seconds: 0 };
        var m = k.last_30_days[op] || { answers: 0, accuracy: 0 };
        var tr = document.createElement('tr');
        cell(tr, op);
        cell(tr, String(w.answers), true);
        cell(tr, w.answers ? percent(w.accuracy) : '—', true);
        cell(tr, w.answers ? w.median_seconds.toFixed(1) : '—', true);
        cell(tr, String(m.answers), true);
        cell(tr, m.answers ? percent(m.accuracy) : '—', true);
        body.appendChild(tr);
      });
      $('minutes').textContent = k.minutes_per_day.map(function (d) { return d.day.slice(5) + ': ' + d.minutes.toFixed(0); }).join(' · ');
      var hard = $('hard-rows');
      hard.textContent = '';
      k.hardest.forEach(function (h) {
        var tr = document.createElement('tr');
        cell(tr, h.question);
        cell(tr, String(h.wrong), true);
        cell(tr, String(h.asked), true);
        hard.appendChild(tr);
      });
      show('child');
    });
  }

  function signedIn(session) {
    csrf = session.csrf;
    $('who').textContent = session.email || '';
    return classes();
  }

  $('sign-in-form').addEventListener('submit', function (e) {
    e.preventDefault();
    $('sign-in-error').textContent = '';
    var email = $('email').value, password = $('password').value;
    api('POST', '/api/login', { email: email, password: password })
      .then(function (j) { return signedIn({ csrf: j.csrf, email: email }); })
      .catch(failed('sign-in-error'));
  });
  $('register').addEventListener('click', function () {
    $('sign-in-error').textContent = '';
    var email = $('email').value, password = $('password').value;
    api('POST', '/api/teachers', { email: email, password: password })
      .then(function () { return api('POST', '/api/login', { email: email, password: password }); })
      .then(function (j) { return signedIn({ csrf: j.csrf, email: email }); })
      .catch(failed('sign-in-error'));
  });
  $('sign-out').addEventListener('click', function () {
    api('POST', '/api/logout').finally(function () { csrf = ''; $('who').textContent = ''; show('sign-in'); });
  });
  $('new-class-form').addEventListener('submit', function (e) {
    e.preventDefault();
    api('POST', '/api/classes', { name: $('class-name').value })
      .then(function (c) { $('class-name').value = ''; return openClass(c.id); })
      .catch(failed('classes-error'));
  });
  $('new-code').addEventListener('click', function () {
    api('POST', '/api/classes/' + current.klass + '/code', {}).then(function () { return openClass(current.klass); }).catch(failed('class-error'));
  });
  $('back').addEventListener('click', function () { classes().catch(failed('classes-error')); });
  $('child-back').addEventListener('click', function () { openClass(current.klass).catch(failed('class-error')); });
  $('remove').addEventListener('click', function () {
    var name = $('child-title').textContent.split(' · ')[0];
    if (!window.confirm('Remove ' + name + ' and all of their answers from this class? This cannot be undone.')) return;
    api('DELETE', '/api/classes/' + current.klass + '/children/' + current.child)
      .then(function () { return openClass(current.klass); })
      .catch(failed('child-error'));
  });

  api('GET', '/api/session').then(signedIn).catch(function () { show('sign-in'); });
})();
