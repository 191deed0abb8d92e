/*
 * An action to run through an interface that cannot be used to delete it.
 */
#pragma once

namespace core {

class IExecutor {
public:
    virtual void Execute() = 0;

protected:
    virtual ~IExecutor() = default;
};

}  // namespace core
