# SPDX-License-Identifier: GPL-3.0-or-later
#
# The placeholders of the package, all in this one file: values the project has not settled yet.
# Each stands in a reserved example domain (RFC 2606), so that no placeholder can be mistaken for
# a real address or reach anyone. Replace a value here, or give it when configuring
# (cmake --preset package -DKELVORY_PACKAGE_MAINTAINER="Name <address>").

# The Debian package's Maintainer field and the signature of its changelog.
set(KELVORY_PACKAGE_MAINTAINER
  "Kelvory Poker 2 maintainer placeholder <maintainer-placeholder@kelvory-poker.example>"
  CACHE STRING "Name and e-mail address of the Debian package's maintainer (a placeholder)")

# The screenshot the software centres show, named in the AppStream metainfo.
set(KELVORY_SCREENSHOT_URL
  "https://kelvory-poker.example/screenshot-placeholder/three-hands.png"
  CACHE STRING "Address of the screenshot named in the AppStream metainfo (a placeholder)")
